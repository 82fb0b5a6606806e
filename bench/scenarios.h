#pragma once

// The situations the benchmarks measure, shared by the timed benchmarks and
// the instruction counter, so both measure the same steps.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene.h"
#include "scenes/game_run.h"

namespace wq::bench {

// One measured step, repeated; `setup` has run before the first.
struct Scenario {
  std::string name;
  std::string what;
  std::function<std::function<void()>()> setup;
};

const std::vector<Scenario>& scenarios();
const Scenario* find_scenario(std::string_view name);

// Heap allocations made by the process so far.
unsigned long long allocations();

// An empty folder of its own for a scenario's save file.
std::filesystem::path fresh_folder(std::string_view name);

// A game booted onto the prologue from a save text, with a few frames behind it.
struct PrologueScene {
  PrologueScene(std::string_view name, const std::string& save);
  engine::Scene& scene() { return *run->engine.scene(); }
  std::unique_ptr<scenes::GameRun> run;
};

// Boot picks the scene by the save's `tutorial`: the same serves for the main scene.
using MainSceneRun = PrologueScene;

// The market open on the status screen, every unit of the town's three chains loaded
// (hub_ad_scenarios.cpp).
std::shared_ptr<MainSceneRun> at_the_market(std::string_view name);

// The prologue's ad frames (prologue_ad_scenarios.cpp).
std::vector<Scenario> prologue_ad_scenarios();
// The town's ad frames (hub_ad_scenarios.cpp).
std::vector<Scenario> hub_ad_scenarios();

}  // namespace wq::bench
