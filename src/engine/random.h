#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wq::engine {

// Our own generator, so that one seed replays a game the same way with every
// standard library. Each purpose draws from a named stream of its own, so one
// routine's draws never shift another's.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : seed_(seed) {}

  // Uniform in 0..n-1; 0 when n is not positive.
  int random_int(std::string_view name, int n);
  // The next values this stream gives, ahead of the generator's.
  void script(std::string_view name, const std::vector<int>& values);
  // Scripted values not yet drawn, for the driver's messages.
  std::size_t scripted_left(std::string_view name) const;
  // The streams drawn from so far, so tests can see each one is known.
  std::vector<std::string> drawn_streams() const;

 private:
  struct Stream {
    std::uint64_t state = 0;
    std::deque<int> scripted;
    bool drawn = false;
  };
  Stream& stream(std::string_view name);

  std::uint64_t seed_;
  std::map<std::string, Stream, std::less<>> streams_;
};

}  // namespace wq::engine
