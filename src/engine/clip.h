#pragma once

#include <string>
#include <vector>

namespace wq::engine {

// A named animation, as data: how long it runs, whether it fades its node in
// and over how long, and the handlers it calls at given times ("Controller.Handler").
struct ClipEvent {
  float time = 0;
  std::string handler;
};

struct Clip {
  std::string name;
  float length = 0;
  bool fade = true;
  std::vector<ClipEvent> events;
  // Seconds the fade-in takes; 0 fades over the whole length.
  float fade_seconds = 0;
};

}  // namespace wq::engine
