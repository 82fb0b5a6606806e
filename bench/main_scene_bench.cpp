/*
 * Registers each shared scenario as a benchmark during static initialisation, before main runs
 * them.
 */
#include <benchmark/benchmark.h>

#include "scenarios.h"

namespace {

// Times each scenario and counts its heap allocations per step.
void run(benchmark::State& state, const wq::bench::Scenario* scenario) {
  const auto step = scenario->setup();
  // Read after setup, so what booting the game allocates is not counted.
  const auto before = wq::bench::allocations();
  for (auto _ : state) step();
  const auto made = static_cast<double>(wq::bench::allocations() - before);
  state.counters["allocs"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

const bool kRegistered = [] {
  // The address of `s` stays valid because the list is a function-local static.
  for (const auto& s : wq::bench::scenarios()) benchmark::RegisterBenchmark(s.name.c_str(), run, &s);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
