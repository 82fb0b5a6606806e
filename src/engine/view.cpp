#include "engine/view.h"

namespace wq::engine {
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
    if (!node.button && !node.blocks_presses) continue;
    if (view_rect(scene, node).contains(view_point)) return const_cast<Node*>(&node);
  }
  return nullptr;
}

// One pass over what takes presses instead of a hit test per button: a button
// is reachable when nothing that takes presses above it covers its centre.
std::vector<Node*> reachable_buttons(Scene& scene) {
  struct Taker {
    Node* node;
    ViewRect box;
  };
  std::vector<Taker> takers;
  for (const Node* node : scene.drawing_order()) {
    if (node->button || node->blocks_presses)
      takers.push_back({const_cast<Node*>(node), view_rect(scene, *node)});
  }
  std::vector<Node*> out;
  for (std::size_t i = 0; i < takers.size(); ++i) {
    const Node& node = *takers[i].node;
    if (!node.button || !node.button->interactable() || !in_view(scene, node)) continue;
    const Vec2 centre = view_centre(scene, node);
    bool covered = false;
    for (std::size_t j = i + 1; j < takers.size() && !covered; ++j) covered = takers[j].box.contains(centre);
    if (!covered) out.push_back(takers[i].node);
  }
  return out;
}

}  // namespace wq::engine
