/*
 * Reports whether a scene may look different from the previous update, by comparing its identity,
 * index, camera and revisions.
 */
#include "engine/view_changes.h"

namespace wq::engine {
namespace {

bool fading(const Scene& scene) {
  for (const Node* node : scene.running_clips()) {
    // A clip that still runs after its fade reached 1 no longer counts.
    if (node->clip.fade && node->fade_alpha() < 1) return true;
  }
  return false;
}

}  // namespace

bool ViewChanges::update(const Scene& scene) {
  const std::uint64_t canvas = scene.canvas().drawn_revision();
  const std::uint64_t overlay = scene.overlay().drawn_revision();
  const bool fade = fading(scene);
  // The frame a fade ends on shows it ended.
  const bool changed = scene_ != &scene || index_ != scene.index() || camera_ != scene.camera ||
                       canvas_ != canvas || overlay_ != overlay || fade || fading_;
  // Stored on every call, so the next comparison is with this one.
  scene_ = &scene;
  index_ = scene.index();
  camera_ = scene.camera;
  canvas_ = canvas;
  overlay_ = overlay;
  fading_ = fade;
  if (changed) ++count_;
  return changed;
}

}  // namespace wq::engine
