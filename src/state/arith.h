#pragma once

#include <cstdint>
#include <limits>

namespace wq::state {

// The game's numbers are 32-bit; sums that would leave that range stop at its
// limits instead of wrapping (signed overflow is undefined in C++).

inline constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
inline constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

constexpr int32_t clamp_int32(int64_t value) noexcept {
  if (value < kInt32Min) return std::numeric_limits<int32_t>::min();
  if (value > kInt32Max) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

// a + b
constexpr int32_t sat_add(int32_t a, int64_t b) noexcept {
  // Compared against the room left, so b near the int64 limits cannot overflow.
  if (b >= kInt32Max - a) return std::numeric_limits<int32_t>::max();
  if (b <= kInt32Min - a) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(a + b);
}

// a - b
constexpr int32_t sat_sub(int32_t a, int64_t b) noexcept {
  if (b == std::numeric_limits<int64_t>::min()) return std::numeric_limits<int32_t>::max();
  return sat_add(a, -b);
}

// a * b
constexpr int32_t sat_mul(int32_t a, int64_t b) noexcept {
  // Any |b| of 2^32 - 1 or more saturates unless a is 0; bounding it keeps the
  // product inside int64.
  constexpr int64_t kBound = (int64_t{1} << 32) - 1;
  if (b > kBound) b = kBound;
  if (b < -kBound) b = -kBound;
  return clamp_int32(a * b);
}

}  // namespace wq::state
