#include "engine/sdl/damage.h"

#include <algorithm>
#include <cmath>

namespace wq::engine::sdl {
namespace {

// Scaled pictures blend a unit into their neighbours, and float boxes round either way.
constexpr int kMargin = 2;
constexpr PixelBox kView{0, 0, static_cast<int>(kViewWidth), static_cast<int>(kViewHeight)};

}  // namespace

PixelBox in_view(const PixelBox& b) {
  return {std::max(b.x0, kView.x0), std::max(b.y0, kView.y0), std::min(b.x1, kView.x1),
          std::min(b.y1, kView.y1)};
}

bool contains(const PixelBox& outer, const PixelBox& inner) {
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

PixelBox covering(const ViewRect& box) {
  if (box.w <= 0 || box.h <= 0) return {};
  return {static_cast<int>(std::floor(box.x)) - kMargin, static_cast<int>(std::floor(box.y)) - kMargin,
          static_cast<int>(std::ceil(box.x + box.w)) + kMargin,
          static_cast<int>(std::ceil(box.y + box.h)) + kMargin};
}

PixelBox joined(const PixelBox& a, const PixelBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

void Damage::clear() {
  boxes_.clear();
  whole_ = false;
}

void Damage::add(PixelBox box) {
  box = in_view(box);
  if (whole_ || box.empty()) return;
  // Joined boxes may meet others they did not before: look again until none does.
  for (auto it = boxes_.begin(); it != boxes_.end();) {
    if (it->meets(box)) {
      box = joined(box, *it);
      boxes_.erase(it);
      it = boxes_.begin();
    } else {
      ++it;
    }
  }
  boxes_.push_back(box);
  long area = 0;
  for (const PixelBox& b : boxes_) area += b.area();
  // Drawing most of the view in pieces costs more than drawing it once.
  if (boxes_.size() > kMaxBoxes || area * 4 > kView.area() * 3) whole_ = true;
}

}  // namespace wq::engine::sdl
