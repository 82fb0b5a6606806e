#pragma once

// A game booted straight from a save onto the main scene, as the town's and the inventory's tests need it.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "driver_play.h"
#include "engine/storage.h"
#include "scenes/game_run.h"
#include "state/load.h"
#include "state/save.h"

namespace wq::fixtures {

class MainSceneGame {
 public:
  // The save's `tutorial` is set to 10 so that boot opens the main scene.
  explicit MainSceneGame(state::Save save) {
    save.tutorial = 10;
    auto owned = std::make_unique<engine::MemoryStorage>();
    storage = owned.get();
    storage->files[std::string(state::kSaveFileName)] = state::to_json(save);
    run = std::make_unique<scenes::GameRun>(std::move(owned), 1);
    EXPECT_TRUE(run->start());
    run->frame();  // the boot scene's frame opens scene 2
    run->engine.ensure_started();
  }

  engine::Scene& scene() { return *run->engine.scene(); }
  state::Load& load() { return run->load; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) run->frame();
  }
  std::string file() { return storage->files.at(std::string(state::kSaveFileName)); }
  // Plays driver commands, one a line; a bad line fails the test. Returns the JSON lines they print.
  std::vector<nlohmann::json> play(const std::string& script) { return play_commands(*run, script); }

  engine::MemoryStorage* storage = nullptr;
  std::unique_ptr<scenes::GameRun> run;
};

}  // namespace wq::fixtures
