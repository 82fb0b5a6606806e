#pragma once

// A game booted on an in-memory data folder and played as the headless driver plays it: what every
// subsystem's fixture starts from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/driver.h"
#include "app/screen_json.h"
#include "driver_play.h"
#include "engine/storage.h"
#include "scenes/game_run.h"
#include "state/load.h"
#include "state/save.h"

namespace wq::fixtures {

// The save's text with `tutorial` at 10, so that boot opens the main scene.
inline std::string main_scene_file(state::Save save) {
  save.tutorial = 10;
  return state::to_json(save);
}

class BootedGame {
 public:
  // Runs on the new run before it starts, as a fixture that builds a scene of its own needs.
  using Setup = std::function<void(scenes::GameRun&)>;

  // The folder holds `save_file` as its save; none when it is empty, which starts a new game.
  BootedGame(const std::string& save_file, std::uint64_t seed, Setup setup = {})
      : seed_(seed), setup_(std::move(setup)) {
    auto owned = std::make_unique<engine::MemoryStorage>();
    if (!save_file.empty()) owned->files[std::string(state::kSaveFileName)] = save_file;
    boot(std::move(owned));
  }
  // A new run of the program on a copy of another game's folder.
  BootedGame(const engine::MemoryStorage& folder, std::uint64_t seed, Setup setup = {})
      : seed_(seed), setup_(std::move(setup)) {
    auto owned = std::make_unique<engine::MemoryStorage>();
    owned->files = folder.files;
    boot(std::move(owned));
  }

  // The same data folder in a new run of the program.
  void restart() {
    auto owned = std::make_unique<engine::MemoryStorage>();
    owned->files = storage->files;
    boot(std::move(owned));
  }

  engine::Scene& scene() { return *run->engine.scene(); }
  state::Load& load() { return run->load; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) run->frame();
  }
  // The save file's text on the folder.
  std::string file() const { return storage->files.at(std::string(state::kSaveFileName)); }

  // Plays driver commands, one a line; a bad line fails the test. Returns the JSON lines they print.
  std::vector<nlohmann::json> play(const std::string& script) { return play_commands(*run, script); }
  // The presses `press NAME` makes, n times.
  void press(const std::string& name, int n = 1) {
    std::string script;
    for (int i = 0; i < n; ++i) script += "press " + name + "\n";
    play(script);
  }
  // The texts a player reads in the view, in drawing order: what `screen` lists, less the empty labels.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    const auto shown = app::screen_json(scene());
    for (const auto& t : shown["texts"]) {
      if (!t["text"].get<std::string>().empty()) out.push_back(t["text"]);
    }
    return out;
  }
  bool shows(const std::string& text) {
    const auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }

  engine::MemoryStorage* storage = nullptr;
  std::unique_ptr<scenes::GameRun> run;

 private:
  void boot(std::unique_ptr<engine::MemoryStorage> owned) {
    storage = owned.get();
    run = std::make_unique<scenes::GameRun>(std::move(owned), seed_);
    if (setup_) setup_(*run);
    EXPECT_TRUE(run->start());
    std::ostringstream err;
    EXPECT_TRUE(app::run_boot_frame(*run, err)) << err.str();
  }

  std::uint64_t seed_;
  Setup setup_;
};

}  // namespace wq::fixtures
