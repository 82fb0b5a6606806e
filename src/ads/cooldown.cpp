/*
 * Steps a countdown shared by several ad screens and formats its label.
 */
#include "ads/cooldown.h"

#include <fmt/format.h>

#include <cmath>

namespace wq::ads {

bool step_cooldown(int32_t& timer_int, float& timer_float, float frame_seconds) {
  if (timer_int < 1) {
    timer_int = 0;
    timer_float = 0;
    return true;
  }
  timer_float -= frame_seconds;
  // Truncation gives the label's count: 60 less a 0.5 s frame is 59.5, shown as 59. Reaching 0
  // here still returns false; the next call returns true.
  timer_int = static_cast<int32_t>(std::trunc(timer_float));
  return false;
}

bool CooldownShown::changed(bool ready, int32_t count, std::string_view lang) {
  // Once ready, the count is ignored.
  if (any_ && ready_ == ready && (ready || count_ == count) && lang_ == lang) return false;
  any_ = true;
  ready_ = ready;
  count_ = count;
  lang_.assign(lang);
  return true;
}

std::string countdown_text(std::string_view lang, int32_t count) {
  const auto format = ui::pick(kCountdownFormat, lang);
  return format ? fmt::format(fmt::runtime(*format), count) : std::string();
}

}  // namespace wq::ads
