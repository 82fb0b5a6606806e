/*
 * Draws repeatable integers from named streams. A stream is made the first time its name is used,
 * with a state of the seed mixed with a hash of that name, so the order in which streams first
 * appear changes nothing. A draw takes a waiting scripted value first and otherwise steps the
 * stream's own generator.
 */
#include "engine/random.h"

#include <limits>

namespace wq::engine {
namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (const char c : text) {
    // The hash runs over the name's bytes, whatever the sign of char.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

}  // namespace

Random::Stream& Random::stream(std::string_view name) {
  auto it = streams_.find(name);
  if (it == streams_.end()) {
    Stream s;
    s.state = seed_ ^ fnv1a(name);
    it = streams_.emplace(std::string(name), std::move(s)).first;
  }
  return it->second;
}

int Random::random_int(std::string_view name, int n) {
  // Returns before the stream is touched: no scripted value is used up and the stream is not
  // marked as drawn.
  if (n <= 0) return 0;
  Stream& s = stream(name);
  s.drawn = true;
  if (!s.scripted.empty()) {
    const int value = s.scripted.front();
    s.scripted.pop_front();
    if (value >= 0 && value < n) return value;
    // A scripted value out of range falls back to the generator.
  }
  const auto bound = static_cast<std::uint64_t>(n);
  // Draws from the last multiple of n upwards are thrown away, or low results would come slightly
  // more often. With n = 6 the largest draw leaves remainder 3, so the top four values are drawn
  // again.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
  std::uint64_t draw = 0;
  do {
    draw = splitmix64(s.state);
  } while (draw >= limit);
  return static_cast<int>(draw % bound);
}

void Random::script(std::string_view name, const std::vector<int>& values) {
  Stream& s = stream(name);
  s.scripted.insert(s.scripted.end(), values.begin(), values.end());
}

std::size_t Random::scripted_left(std::string_view name) const {
  auto it = streams_.find(name);
  return it == streams_.end() ? 0 : it->second.scripted.size();
}

std::vector<std::string> Random::drawn_streams() const {
  std::vector<std::string> names;
  for (const auto& [name, s] : streams_) {
    if (s.drawn) names.push_back(name);
  }
  return names;
}

}  // namespace wq::engine
