#pragma once

// A game booted onto scene 1 from a save text, with the prologue's controllers at hand.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "driver_play.h"
#include "engine/storage.h"
#include "engine/view.h"
#include "scenes/game_run.h"
#include "services/settings.h"
#include "state/load.h"
#include "story/prologue/fight.h"
#include "story/prologue/intro.h"

namespace wq::prologue::testing {

class PrologueGame {
 public:
  // No save text: a new game.
  explicit PrologueGame(const std::string& save = {}) {
    auto owned = std::make_unique<engine::MemoryStorage>();
    storage = owned.get();
    if (!save.empty()) storage->files[std::string(state::kSaveFileName)] = save;
    boot(std::move(owned));
  }

  void boot(std::unique_ptr<engine::MemoryStorage> owned) {
    run = std::make_unique<scenes::GameRun>(std::move(owned), 3);
    EXPECT_TRUE(run->start());
    run->frame();  // the boot scene's frame opens the next scene
    run->engine.ensure_started();
  }

  // The same data folder in a new run of the program.
  void restart() {
    auto owned = std::make_unique<engine::MemoryStorage>();
    owned->files = storage->files;
    storage = owned.get();
    boot(std::move(owned));
  }

  engine::Scene& scene() { return *run->engine.scene(); }
  Intro& intro() { return *scene().controller<Intro>(); }
  Fight& fight() { return *scene().controller<Fight>(); }
  state::Load& load() { return run->load; }
  engine::Vec2 camera() { return scene().camera; }

  // Runs driver lines; fails the test on a bad one.
  void script(const std::string& lines) { play_commands(*run, lines); }
  void taps(int n) {
    for (int i = 0; i < n; ++i) script("tap 640 360\n");
  }
  void press(const std::string& name) { script("press " + name + "\n"); }

  // Texts in the view, in drawing order.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const engine::Node* n : engine::drawing_order(scene())) {
      if (n->text && engine::in_view(scene(), *n) && !n->text->text.empty()) out.push_back(n->text->text);
    }
    return out;
  }
  bool shows(const std::string& text) {
    const auto t = texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  engine::Node& node(const std::string& path) {
    engine::Node* n = scene().canvas().find_path(path);
    EXPECT_NE(n, nullptr) << path;
    return *n;
  }

  engine::MemoryStorage* storage = nullptr;
  std::unique_ptr<scenes::GameRun> run;
};

}  // namespace wq::prologue::testing
