#pragma once

#include <cstdint>

namespace wq::engine {

// Layout units; y points up on the canvas.
struct Vec2 {
  float x = 0;
  float y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  friend bool operator==(Color a, Color b) = default;
};

// The view is this many layout units, centred on the camera.
inline constexpr float kViewWidth = 1280;
inline constexpr float kViewHeight = 720;

}  // namespace wq::engine
