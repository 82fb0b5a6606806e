#pragma once

// The headless driver's commands played on a running game from a test.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "scenes/game_run.h"

namespace wq {

// Plays driver commands, one a line; a bad line fails the test. Returns the JSON lines they print.
inline std::vector<nlohmann::json> play_commands(scenes::GameRun& run, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(app::run_commands(run, in, out, err, {}), 0) << err.str();
  std::vector<nlohmann::json> lines;
  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

}  // namespace wq
