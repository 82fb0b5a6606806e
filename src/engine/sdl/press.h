#pragma once

#include <SDL.h>

#include <optional>

#include "engine/geometry.h"

namespace wq::engine::sdl {

// Where a left click or a finger lands on the 1280 x 720 view, for an event
// read from a window whose renderer has the view's logical size; nothing for
// any other event.
std::optional<Vec2> press_point(const SDL_Event& event);

// A left button or a finger going down or coming up, at its view point, as
// press_point reads it; nothing for any other event.
struct PointerEvent {
  bool down = true;
  Vec2 point;
};
std::optional<PointerEvent> pointer_event(const SDL_Event& event);

// Where a left button held down, or a finger, moved to on the view; nothing for any other event.
std::optional<Vec2> motion_point(const SDL_Event& event);

}  // namespace wq::engine::sdl
