#include "engine/view.h"

namespace wq::engine {
namespace {

void collect(const Node& node, std::vector<const Node*>& out) {
  if (!node.active() || node.destroyed()) return;
  out.push_back(&node);
  for (const auto& child : node.children()) collect(*child, out);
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

std::vector<const Node*> drawing_order(const Scene& scene) {
  std::vector<const Node*> out;
  collect(scene.canvas(), out);
  collect(scene.overlay(), out);
  return out;
}

Node* hit_test(Scene& scene, Vec2 view_point) {
  const auto order = drawing_order(scene);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Node& node = **it;
    if (!node.button && !node.blocks_presses) continue;
    if (view_rect(scene, node).contains(view_point)) return const_cast<Node*>(&node);
  }
  return nullptr;
}

}  // namespace wq::engine
