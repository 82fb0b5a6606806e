#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/text.h"

namespace wq::ads {

inline constexpr float kCooldownSeconds = 60;

// One frame of a cool-down. True once the count is below 1: both timers then rest at 0 and the buttons
// are free. Otherwise the frame's time comes off and `timer_int` is the count the labels show.
bool step_cooldown(int32_t& timer_int, float& timer_float, float frame_seconds);

// The lock on the buttons that show an ad once one has been used: seconds left and their whole seconds.
struct Cooldown {
  int32_t timer_int = static_cast<int32_t>(kCooldownSeconds);
  float timer_float = kCooldownSeconds;

  // Locks the buttons for the whole cool-down again, once an ad has been used.
  void restart() {
    timer_int = static_cast<int32_t>(kCooldownSeconds);
    timer_float = kCooldownSeconds;
  }
  bool step(float frame_seconds) { return step_cooldown(timer_int, timer_float, frame_seconds); }
};

// What a cool-down's labels last said, so the frames within one second format nothing.
class CooldownShown {
 public:
  // True, and remembered, when readiness, the count or the language differs from the last call's.
  bool changed(bool ready, int32_t count, std::string_view lang);

 private:
  bool any_ = false;
  bool ready_ = false;
  int32_t count_ = 0;
  std::string lang_;
};

// "{0} sec." and its kin: the countdown in the ad buttons' labels.
extern const ui::Text kCountdownFormat;
// The revival buttons' label once they are free.
extern const ui::Text kRevivalReady;
// The market's ad button once the cool-down is over.
extern const ui::Text kMarketAdReady;

// The countdown format in that language with the count in place; empty for a code that is none of the four.
std::string countdown_text(std::string_view lang, int32_t count);

}  // namespace wq::ads
