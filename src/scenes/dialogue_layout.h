#pragma once

#include "engine/geometry.h"

namespace wq::scenes {

// One layout for every dialogue box, in the town and in the stories: the box along the bottom of the
// view, the speaker's name above its rule, the line below it. Offsets from the screen's centre, y up.
struct DialogueLayout {
  engine::Vec2 box_at;
  engine::Vec2 box_size;
  engine::Vec2 name_at;
  engine::Vec2 name_size;
  int name_font;
  engine::Vec2 line_at;
  engine::Vec2 line_size;
  int line_font;
};

inline constexpr DialogueLayout kDialogue{{0, -245}, {1200, 210}, {-360, -172}, {400, 40},
                                          26,        {0, -270},   {1120, 130},  24};

}  // namespace wq::scenes
