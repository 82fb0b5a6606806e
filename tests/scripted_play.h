#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "engine/storage.h"
#include "scenes/game_run.h"
#include "state/load.h"
#include "state/save.h"

namespace wq::testing {

// What a headless script printed, one JSON value per `state` or `screen` line.
struct Played {
  int status;
  std::vector<nlohmann::json> lines;
  std::string err;
};

// Boots a game on this save, in memory, and plays the script on it.
inline Played play(const state::Save& save, const std::string& script) {
  auto storage = std::make_unique<engine::MemoryStorage>();
  storage->files[std::string(state::kSaveFileName)] = state::to_json(save);
  scenes::GameRun run(std::move(storage), 7);
  EXPECT_TRUE(run.start());
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  Played played{app::run_script(run, in, out, err, {}), {}, err.str()};
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) played.lines.push_back(nlohmann::json::parse(line));
  return played;
}

// Names of the buttons of a `screen` line whose path starts so, in drawing order.
inline std::vector<std::string> buttons_under(const nlohmann::json& screen, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& b : screen["buttons"]) {
    if (b["path"].get<std::string>().starts_with(prefix)) names.push_back(b["name"]);
  }
  return names;
}

}  // namespace wq::testing
