#include <fmt/format.h>

#include "story/chapter1/chapter1.h"
#include "ui/node_parts.h"

namespace wq::story::chapter1 {
namespace {

constexpr int kReset = 4;
constexpr int kAccept = 5;

}  // namespace

// Refused without a free point, so that two presses within one frame cannot spend more than there is.
void Chapter1::raise(int characteristic) {
  if (stats_ < 1) return;
  ++values_[static_cast<std::size_t>(characteristic)];
  --stats_;
}

void Chapter1::Handler_reset() {
  values_.fill(kStartValue);
  stats_ = kStartPoints;
}

// Whether the stat panel is on view or not. The reset button is never touched.
void Chapter1::update() {
  const std::array<int32_t, 5> numbers{values_[0], values_[1], values_[2], values_[3], stats_};
  const bool points_left = stats_ >= 1;
  if (shown_.valid && shown_.numbers == numbers && shown_.points_left == points_left) return;

  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (!shown_.valid || shown_.numbers[i] != numbers[i])
      ui::set_text(wiring_.text_event5[i], fmt::format("{0}", numbers[i]));
  }
  for (int i = 0; i < kReset; ++i) {
    engine::Node* button = wiring_.button_event5[static_cast<std::size_t>(i)];
    ui::set_enabled_if_button(button, points_left);
    ui::set_picture(button, wiring_.sprite_stats, points_left ? 1 : 0);
  }
  engine::Node* accept = wiring_.button_event5[kAccept];
  ui::set_enabled_if_button(accept, !points_left);
  ui::set_picture(accept, wiring_.sprite_button, points_left ? 0 : 1);
  shown_ = {numbers, points_left, true};
}

}  // namespace wq::story::chapter1
