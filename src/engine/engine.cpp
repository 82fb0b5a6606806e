/*
 * Drives the current scene through its frames and turns pointer input into presses. A pointer
 * going down only records which node it holds; the release checks that the same node is still
 * there and then presses it. Drawing feeds a list of buttons in sight, which the next pointer down
 * consults to refuse one that appeared too recently. Nodes are remembered by tree and serial,
 * because an address may be reused.
 */
#include "engine/engine.h"

#include <algorithm>
#include <functional>

#include "engine/view.h"

namespace wq::engine {

bool Engine::open(int index) {
  pending_scene_.reset();
  // The new scene is built and checked while the old one still stands, so a failure leaves the old
  // one running and only sets the error.
  std::unique_ptr<Scene> next = factory_ ? factory_(index) : nullptr;
  if (!next) {
    error_ = "no scene " + std::to_string(index);
    log_.error(error_);
    return false;
  }
  if (auto unknown = next->unknown_handlers(); !unknown.empty()) {
    error_ = "scene " + std::to_string(index) + " binds unknown handlers:";
    for (const auto& name : unknown) error_ += " " + name;
    log_.error(error_);
    return false;
  }
  // The old scene's controllers and nodes go before the new one runs.
  held_.reset();
  seen_.clear();
  // Serials start over in a new scene. With the marks at 0, a repeat click refuses any node below
  // a root, as those have serials from 1 up.
  canvas_serial_at_press_ = 0;
  overlay_serial_at_press_ = 0;
  scene_.reset();
  scene_ = std::move(next);
  return true;
}

void Engine::ensure_started() {
  if (scene_ && !scene_->started()) scene_->start();
}

void Engine::frame(float seconds) {
  if (!scene_) return;
  ensure_started();
  frame_seconds_ = std::clamp(seconds, 0.0F, kMaxFrameSeconds);
  ++frames_;
  scene_->update();
  scene_->advance_clips(frame_seconds_);
  // Events come before the destroys and the scene load, so what a handler asks for here still
  // takes effect this frame.
  events_.deliver();
  scene_->apply_destroys();
  if (pending_scene_) {
    const int index = *pending_scene_;
    open(index);
  }
}

Node* Engine::press_at(Vec2 view_point) {
  if (!scene_) return nullptr;
  ensure_started();
  Node* target = hit_test(*scene_, view_point);
  if (target != nullptr) {
    // Taken before the handlers run: if the last serial is 40, a card they make gets 41 or more,
    // and a repeat click on it is refused.
    canvas_serial_at_press_ = scene_->canvas().last_serial();
    overlay_serial_at_press_ = scene_->overlay().last_serial();
    scene_->press(*target);
  }
  return target;
}

namespace {

// Overlapping the view, not merely touching its edge as a neighbouring screen does.
bool drawn_in_view(const Scene& scene, const Node& node) {
  const ViewRect r = view_rect(scene, node);
  return r.x < kViewWidth && r.x + r.w > 0 && r.y < kViewHeight && r.y + r.h > 0;
}

// std::less orders unrelated pointers consistently, which a plain < does not promise.
bool by_address(const Node* a, const Node* b) { return std::less<const Node*>{}(a, b); }

}  // namespace

void Engine::view_drawn(double now) {
  std::swap(seen_, drawn_before_);
  seen_.clear();
  if (!scene_) return;
  for (const Node* node : scene_->drawing_order()) {
    if (!node->button || !drawn_in_view(*scene_, *node)) continue;
    seen_.push_back({node, &node->root(), node->serial(), now});
  }
  std::sort(seen_.begin(), seen_.end(),
            [](const Seen& a, const Seen& b) { return by_address(a.node, b.node); });
  // What the drawing before showed too has been in sight since then.
  auto before = drawn_before_.begin();
  // Both lists are sorted by address, so one pass pairs them and `before` never has to step back.
  for (Seen& s : seen_) {
    while (before != drawn_before_.end() && by_address(before->node, s.node)) ++before;
    if (before != drawn_before_.end() && before->node == s.node && before->root == s.root &&
        before->serial == s.serial)
      s.since = before->since;
  }
}

std::optional<double> Engine::seen_since(const Node& node) const {
  // The binary search relies on the order view_drawn sorted by.
  const auto it = std::lower_bound(seen_.begin(), seen_.end(), &node,
                                   [](const Seen& s, const Node* n) { return by_address(s.node, n); });
  if (it == seen_.end() || it->node != &node || it->root != &node.root() || it->serial != node.serial())
    return std::nullopt;
  return it->since;
}

Node* Engine::pointer_down(Vec2 view_point, bool repeat, std::optional<double> at) {
  held_.reset();
  if (!scene_) return nullptr;
  ensure_started();
  Node* target = hit_test(*scene_, view_point);
  if (target == nullptr) return nullptr;
  const Node& root = target->root();
  if (repeat) {
    const std::uint64_t made_before =
        &root == &scene_->overlay() ? overlay_serial_at_press_ : canvas_serial_at_press_;
    if (target->serial() > made_before) return nullptr;
  }
  if (at && target->button) {
    const std::optional<double> since = seen_since(*target);
    // A button seen since 10.0 refuses a pointer down at 10.2 and takes one at 10.3.
    if (!since || *at - *since < kSeenSeconds) return nullptr;
  }
  held_ = Held{&root, target->serial()};
  return target;
}

Node* Engine::pointer_up(Vec2 view_point) {
  if (!scene_ || !held_) return nullptr;
  const Held held = *held_;
  held_.reset();
  // Compared by tree and serial: the node held may be gone by now.
  const Node* under = hit_test(*scene_, view_point);
  if (under == nullptr || &under->root() != held.root || under->serial() != held.serial) return nullptr;
  return press_at(view_point);
}

}  // namespace wq::engine
