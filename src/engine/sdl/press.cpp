#include "engine/sdl/press.h"

namespace wq::engine::sdl {

// The renderer's logical size has already taken the letterbox out: mouse
// positions arrive in view units and fingers as 0..1 across the view.
std::optional<PointerEvent> pointer_event(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A touch also arrives as a made-up click; its finger event counts instead.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
        return std::nullopt;
      return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN,
                          {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}};
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      // And a click may arrive as a made-up finger.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      return PointerEvent{event.type == SDL_FINGERDOWN,
                          {event.tfinger.x * kViewWidth, event.tfinger.y * kViewHeight}};
    default:
      return std::nullopt;
  }
}

std::optional<Vec2> motion_point(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    if ((event.motion.state & SDL_BUTTON_LMASK) == 0 || event.motion.which == SDL_TOUCH_MOUSEID)
      return std::nullopt;
    return Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
  }
  if (event.type == SDL_FINGERMOTION && event.tfinger.touchId != SDL_MOUSE_TOUCHID)
    return Vec2{event.tfinger.x * kViewWidth, event.tfinger.y * kViewHeight};
  return std::nullopt;
}

std::optional<Vec2> press_point(const SDL_Event& event) {
  const auto pointer = pointer_event(event);
  if (!pointer || !pointer->down) return std::nullopt;
  return pointer->point;
}

}  // namespace wq::engine::sdl
