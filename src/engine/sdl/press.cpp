#include "engine/sdl/press.h"

namespace wq::engine::sdl {

// The renderer's logical size has already taken the letterbox out: mouse
// positions arrive in view units and fingers as 0..1 across the view.
std::optional<Vec2> press_point(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A touch also arrives as a made-up click; its finger event counts instead.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
        return std::nullopt;
      return Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
    case SDL_FINGERDOWN:
      // And a click may arrive as a made-up finger.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      return Vec2{event.tfinger.x * kViewWidth, event.tfinger.y * kViewHeight};
    default:
      return std::nullopt;
  }
}

}  // namespace wq::engine::sdl
