#include "engine/view.h"

#include <algorithm>

namespace wq::engine {
namespace {

bool takes_presses(const Node& node) { return node.button || node.blocks_presses; }

bool meets(const ViewRect& a, const ViewRect& b) {
  return a.x <= b.x + b.w && a.x + a.w >= b.x && a.y <= b.y + b.h && a.y + a.h >= b.y;
}

bool uncovered(Vec2 p, const std::vector<ViewRect>& covers) {
  for (const ViewRect& c : covers) {
    if (c.contains(p)) return false;
  }
  return true;
}

// The covers' edges cut the box into cells that each lie wholly inside or
// outside every cover, so the middles of the cells are the only points to try.
std::optional<Vec2> free_point_among(const ViewRect& box, Vec2 centre, const std::vector<ViewRect>& covers) {
  if (uncovered(centre, covers)) return centre;
  // A finger cannot press outside the view.
  const float left = std::max(box.x, 0.0F);
  const float right = std::min(box.x + box.w, kViewWidth);
  const float top = std::max(box.y, 0.0F);
  const float bottom = std::min(box.y + box.h, kViewHeight);
  if (left >= right || top >= bottom) return std::nullopt;
  std::vector<float> xs{left, right};
  std::vector<float> ys{top, bottom};
  for (const ViewRect& c : covers) {
    for (const float x : {c.x, c.x + c.w}) {
      if (x > left && x < right) xs.push_back(x);
    }
    for (const float y : {c.y, c.y + c.h}) {
      if (y > top && y < bottom) ys.push_back(y);
    }
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
    if (ys[row] == ys[row + 1]) continue;
    for (std::size_t col = 0; col + 1 < xs.size(); ++col) {
      if (xs[col] == xs[col + 1]) continue;
      const Vec2 middle{(xs[col] + xs[col + 1]) / 2, (ys[row] + ys[row + 1]) / 2};
      if (uncovered(middle, covers)) return middle;
    }
  }
  return std::nullopt;
}

}  // namespace

Vec2 view_centre(const Scene& scene, const Node& node) {
  Vec2 world = node.world_position();
  // The overlay's root sits on the camera, so its nodes follow the view.
  if (!scene.in_overlay(node)) world = world - scene.camera;
  return {world.x + kViewWidth / 2, kViewHeight / 2 - world.y};
}

ViewRect view_rect(const Scene& scene, const Node& node) {
  const Vec2 c = view_centre(scene, node);
  return {c.x - node.size.x / 2, c.y - node.size.y / 2, node.size.x, node.size.y};
}

bool in_view(const Scene& scene, const Node& node) {
  const ViewRect r = view_rect(scene, node);
  return r.x <= kViewWidth && r.x + r.w >= 0 && r.y <= kViewHeight && r.y + r.h >= 0;
}

bool may_show(const Scene& scene, const Node& node) { return may_show(view_rect(scene, node)); }

bool may_show(const ViewRect& r) {
  // How far a text without a box may reach out from its centre.
  constexpr float kTextReach = 640;
  const float grow = r.w > 0 && r.h > 0 ? 0 : kTextReach;
  return r.x <= kViewWidth + grow && r.x + r.w >= -grow && r.y <= kViewHeight + grow && r.y + r.h >= -grow;
}

std::vector<const Node*> drawing_order(const Scene& scene) { return scene.drawing_order(); }

Node* hit_test(Scene& scene, Vec2 view_point) {
  const auto& order = scene.drawing_order();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Node& node = **it;
    if (!takes_presses(node)) continue;
    if (view_rect(scene, node).contains(view_point)) return const_cast<Node*>(&node);
  }
  return nullptr;
}

std::optional<Vec2> free_point(const Scene& scene, const Node& node) {
  const auto& order = scene.drawing_order();
  const auto at = std::find(order.begin(), order.end(), &node);
  if (at == order.end()) return std::nullopt;
  const ViewRect box = view_rect(scene, node);
  std::vector<ViewRect> covers;
  for (auto it = at + 1; it != order.end(); ++it) {
    if (!takes_presses(**it)) continue;
    const ViewRect r = view_rect(scene, **it);
    if (meets(r, box)) covers.push_back(r);
  }
  return free_point_among(box, view_centre(scene, node), covers);
}

// One pass over what takes presses instead of a hit test per button: a button
// is reachable when what takes presses above it leaves a point of it free.
std::vector<Node*> reachable_buttons(Scene& scene) {
  struct Taker {
    Node* node;
    ViewRect box;
  };
  std::vector<Taker> takers;
  for (const Node* node : scene.drawing_order()) {
    if (takes_presses(*node)) takers.push_back({const_cast<Node*>(node), view_rect(scene, *node)});
  }
  std::vector<Node*> out;
  std::vector<ViewRect> covers;
  for (std::size_t i = 0; i < takers.size(); ++i) {
    const Node& node = *takers[i].node;
    if (!node.button || !node.button->interactable() || !in_view(scene, node)) continue;
    covers.clear();
    for (std::size_t j = i + 1; j < takers.size(); ++j) {
      if (meets(takers[j].box, takers[i].box)) covers.push_back(takers[j].box);
    }
    if (free_point_among(takers[i].box, view_centre(scene, node), covers)) out.push_back(takers[i].node);
  }
  return out;
}

}  // namespace wq::engine
