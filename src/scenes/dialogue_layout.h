#pragma once

#include "engine/geometry.h"

namespace wq::scenes {

// One layout for every dialogue box, in the town and in the stories: the box along the bottom of the
// view, the speaker's name above its rule, the line below it, and right of the line the arrow that
// shows while a tap goes on. Offsets from the screen's centre, y up.
struct DialogueLayout {
  engine::Vec2 box_at;
  engine::Vec2 box_size;
  engine::Vec2 name_at;
  engine::Vec2 name_size;
  int name_font;
  engine::Vec2 line_at;
  engine::Vec2 line_size;
  int line_font;
  engine::Vec2 cue_at;
};

inline constexpr DialogueLayout kDialogue{{0, -245},   {1200, 210}, {-360, -172}, {400, 40},  26,
                                          {-15, -270}, {1090, 130}, 24,           {566, -316}};

}  // namespace wq::scenes
