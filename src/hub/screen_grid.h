#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace wq::hub {

// The town's screens, each at its fixed place on the main scene's canvas.
enum class Screen {
  Map0,
  Location0,
  Location1,
  Location2,
  Location3,
  Location4,
  Location5,
  Action0,
  Action1,
  Action2,
  Action3,
  Action4,
  Action5,
  Action7,
  Action8,
  Action9,
  Invent,
  Dung0,
  Dung1,  // the last: the grid's size counts on it
};

// Which of the wiring's fade lists holds a screen's fade object.
enum class FadeList { none, map, location, action, dung };

struct ScreenPlace {
  Screen screen;
  // Also the clip the screen plays.
  std::string_view routine;
  engine::Vec2 camera;
  FadeList fades;
  int fade_index;
};

const ScreenPlace& place(Screen screen);

}  // namespace wq::hub
