#include "scenes/bar_marks.h"

#include <algorithm>

#include "scenes/layout_parts.h"

namespace wq::scenes {
namespace {

struct BarLook {
  engine::Color fill;
  const char* icon;
};

constexpr BarLook kLooks[] = {
    {{220, 60, 60, 255}, "bar_icon_health"},
    {{70, 110, 230, 255}, "bar_icon_mana"},
    {{230, 200, 60, 255}, "bar_icon_exp"},
    {{79, 176, 168, 255}, "bar_icon_time"},
};

// The icon stands left of the bar, a little taller than it and never under 18 units.
constexpr float kIconScale = 1.4F;
constexpr float kIconMin = 18;
constexpr float kIconGap = 4;

}  // namespace

void mark_bar(engine::Node& bar, BarKind kind) {
  const BarLook& look = kLooks[static_cast<int>(kind)];
  if (!bar.bar) bar.add_bar();
  bar.set_bar_fill(look.fill);
  const float side = std::max(kIconMin, bar.size.y * kIconScale);
  add(bar, "icon", {-(bar.size.x + side) / 2 - kIconGap, 0}, {side, side}).set_picture(look.icon);
  add(bar, "frame", {0, 0}, bar.size).set_picture("bar_frame");
}

}  // namespace wq::scenes
