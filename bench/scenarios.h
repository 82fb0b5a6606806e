#pragma once

// The situations the benchmarks measure, shared by the timed benchmarks and
// the instruction counter, so both measure the same steps.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace wq::bench
