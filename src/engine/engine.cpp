#include "engine/engine.h"

#include <algorithm>

#include "engine/view.h"

namespace wq::engine {

bool Engine::open(int index) {
  pending_scene_.reset();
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
    canvas_serial_at_press_ = scene_->canvas().last_serial();
    overlay_serial_at_press_ = scene_->overlay().last_serial();
    scene_->press(*target);
  }
  return target;
}

void Engine::pointer_down(Vec2 view_point, bool repeat) {
  held_.reset();
  if (!scene_) return;
  ensure_started();
  const Node* target = hit_test(*scene_, view_point);
  if (target == nullptr) return;
  const Node& root = target->root();
  if (repeat) {
    const std::uint64_t made_before =
        &root == &scene_->overlay() ? overlay_serial_at_press_ : canvas_serial_at_press_;
    if (target->serial() > made_before) return;
  }
  held_ = Held{&root, target->serial()};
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
