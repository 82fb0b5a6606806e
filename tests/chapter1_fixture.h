#pragma once

// A game booted onto the main scene from a save, with chapter one at hand and the headless driver's
// commands to play it.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/screen_json.h"
#include "booted_game.h"
#include "state/save.h"
#include "story/chapter1/chapter1.h"
#include "story/chapter1/clicker.h"

namespace wq::story::chapter1::testing {

// The hero as the town's gate lets him in: level 10, the black suit, Halvik's sword, the key used.
inline state::Save gate_save(std::string lang = "eng") {
  state::Save save;
  save.tutorial = 10;
  save.lang = std::move(lang);
  save.lvl = 10;
  save.suit = "black";
  save.equip = {"subject03"};
  save.quest_varo = 2;
  return save;
}

class ChapterGame : public fixtures::BootedGame {
 public:
  explicit ChapterGame(const state::Save& save) : ChapterGame(state::to_json(save)) {}
  // From the text of a save file.
  explicit ChapterGame(const std::string& save_file) : BootedGame(save_file, 7) {}

  Chapter1& chapter() { return *scene().controller<Chapter1>(); }
  Ch1_Clicker& clicker() { return *scene().controller<Ch1_Clicker>(); }
  bool call(const std::string& handler) { return scene().call_handler("Chapter1." + handler); }
  void taps(int n) { press("Story" + std::to_string(current_panel()), n); }

  nlohmann::json screen() { return app::screen_json(scene()); }
  std::vector<float> camera() { return {scene().camera.x, scene().camera.y}; }
  // The story panel the camera shows, or -1.
  int current_panel() {
    const engine::Vec2 at = scene().camera;
    if (at.x != 0 || at.y > -10000) return -1;
    return static_cast<int>((-10000 - at.y) / 1000);
  }
  std::string speaker() { return text_of("ch1_story_" + std::to_string(current_panel()) + "/name"); }
  std::string line() { return text_of("ch1_story_" + std::to_string(current_panel()) + "/dialog"); }
  std::string text_of(const std::string& path) {
    const engine::Node* node = scene().canvas().find_path(path);
    return node != nullptr && node->text ? node->text->text : std::string("<none>");
  }
};

}  // namespace wq::story::chapter1::testing
