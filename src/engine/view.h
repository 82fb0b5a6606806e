#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace wq::engine {

// A node's box in view coordinates: origin at the view's top left, y down.
struct ViewRect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

ViewRect view_rect(const Scene& scene, const Node& node);
Vec2 view_centre(const Scene& scene, const Node& node);
// Whether the node's box (its centre, for a node without size) lies in the view.
bool in_view(const Scene& scene, const Node& node);
// Whether drawing the node can put anything in the view: its box meets the
// view or, for a node without size (a text drawn around its centre), its
// centre lies within reach of it.
bool may_show(const Scene& scene, const Node& node);
bool may_show(const ViewRect& r);
// Visible nodes in drawing order: the canvas, then the overlay on top.
std::vector<const Node*> drawing_order(const Scene& scene);
// The top-most visible node under the point that is a button or a backdrop.
Node* hit_test(Scene& scene, Vec2 view_point);
// Where a finger presses the node: its centre when the hit test there finds
// it, else the middle of a piece of its box in the view that nothing above it
// that takes presses covers; nothing when it is covered all over.
std::optional<Vec2> free_point(const Scene& scene, const Node& node);
// Enabled buttons in the view that a finger can press (they have a free
// point), in drawing order.
std::vector<Node*> reachable_buttons(Scene& scene);

}  // namespace wq::engine
