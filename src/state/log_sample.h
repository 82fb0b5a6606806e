#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wq::state {

// Log lines about a file's content must stay short whatever the file holds.
inline constexpr std::size_t kSampleSize = 5;
inline constexpr std::size_t kShownBytes = 40;

// "N: a, b, c, d, e, ..." from the count and the first (at most five) of
// what it counts, each cut to a few dozen bytes; quoted ones are written as
// JSON strings, so that no id can break the line or the terminal.
std::string sample(std::size_t count, std::span<const std::string> first, bool quoted = true);

// Keeps the first kSampleSize of what is counted, for sample(); of each no
// more than it shows, and a byte to tell that it was cut.
struct Sampler {
  void add(std::string_view what) {
    if (count++ < kSampleSize) first.emplace_back(what.substr(0, kShownBytes + 1));
  }
  std::string text(bool quoted = true) const { return sample(count, first, quoted); }

  std::size_t count = 0;
  std::vector<std::string> first;
};

}  // namespace wq::state
