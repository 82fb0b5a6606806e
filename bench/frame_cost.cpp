// Counts what one step of a scenario costs: instructions, when run under
// callgrind (bench/frame_costs.sh), and heap allocations.

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "scenarios.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: wq_frame_cost SCENARIO [STEPS]\nscenarios:\n");
    for (const auto& s : wq::bench::scenarios())
      std::fprintf(stderr, "  %-16s %s\n", s.name.c_str(), s.what.c_str());
    return 2;
  }
  const wq::bench::Scenario* scenario = wq::bench::find_scenario(argv[1]);
  if (scenario == nullptr) {
    std::fprintf(stderr, "no scenario '%s'\n", argv[1]);
    return 2;
  }
  const int steps = argc > 2 ? std::atoi(argv[2]) : 600;
  const auto step = scenario->setup();
  // Warm caches (fonts, textures, capacities) as a running game has them.
  for (int i = 0; i < 10; ++i) step();
  const auto before = wq::bench::allocations();
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < steps; ++i) step();
  CALLGRIND_TOGGLE_COLLECT;
  const auto made = wq::bench::allocations() - before;
  std::printf("%s steps=%d allocs_per_step=%.2f\n", scenario->name.c_str(), steps,
              static_cast<double>(made) / steps);
  return 0;
}
