/*
 * Keeps the pressed look in step with the pointer: set on hold, switched as the pointer moves off
 * and on, and cleared on release.
 */
#include "engine/held_look.h"

#include "engine/view.h"

namespace wq::engine {
namespace {

Node* by_serial(Node& node, std::uint64_t serial) {
  if (node.serial() == serial) return &node;
  for (const auto& child : node.children()) {
    if (Node* found = by_serial(*child, serial)) return found;
  }
  return nullptr;
}

}  // namespace

void HeldLook::hold(Scene* scene, Node* held) {
  // Clears an earlier hold first, so that its button is not left looking pressed.
  release(scene);
  if (held == nullptr || !held->button) return;
  held_ = Held{&held->root(), held->serial()};
  held->set_pressed(true);
}

void HeldLook::moved(Scene* scene, Vec2 point) {
  if (!held_ || scene == nullptr) return;
  Node* under = hit_test(*scene, point);
  // Both are compared because the canvas and the overlay number their nodes separately.
  const bool on = under != nullptr && &under->root() == held_->root && under->serial() == held_->serial;
  if (on) {
    under->set_pressed(true);
  } else if (Node* node = find(*scene)) {
    node->set_pressed(false);
  }
}

void HeldLook::release(Scene* scene) {
  if (!held_) return;
  if (scene != nullptr) {
    if (Node* node = find(*scene)) node->set_pressed(false);
  }
  held_.reset();
}

// Hidden nodes too: one hidden while held must not come back pressed.
Node* HeldLook::find(Scene& scene) const {
  for (Node* root : {&scene.canvas(), &scene.overlay()}) {
    // The stored root is only compared, never followed, as its scene may be gone.
    if (root == held_->root) return by_serial(*root, held_->serial);
  }
  return nullptr;
}

}  // namespace wq::engine
