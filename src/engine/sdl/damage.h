#pragma once

#include <vector>

#include "engine/view.h"

namespace wq::engine::sdl {

// A box of whole view units, [x0, x1) x [y0, y1); empty when it has no area.
struct PixelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool meets(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The whole units a box of the view touches, grown by a margin for what smoothing and rounding spread.
PixelBox covering(const ViewRect& box);
PixelBox joined(const PixelBox& a, const PixelBox& b);
// The part of the box inside the view.
PixelBox in_view(const PixelBox& box);
bool contains(const PixelBox& outer, const PixelBox& inner);

// The parts of the view to draw again: a few boxes, clipped to the view, overlapping ones joined.
// Past a handful of boxes, or most of the view, it is the whole view.
class Damage {
 public:
  static constexpr std::size_t kMaxBoxes = 8;

  void clear();
  void add(PixelBox box);
  void add_whole() { whole_ = true; }
  bool whole() const { return whole_; }
  bool empty() const { return !whole_ && boxes_.empty(); }
  // Meaningless once whole.
  const std::vector<PixelBox>& boxes() const { return boxes_; }

 private:
  std::vector<PixelBox> boxes_;
  bool whole_ = false;
};

}  // namespace wq::engine::sdl
