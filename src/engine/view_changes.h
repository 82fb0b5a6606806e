#pragma once

#include <cstdint>

#include "engine/scene.h"

namespace wq::engine {

// Counts the frames on which what the view shows may have changed: a node's
// drawn field (its setters count each change), a node made, shown, hidden,
// moved among its siblings or destroyed, the scene or its camera, a fade
// running or just ended. It compares a few counters and walks no node, so a
// frame that changes nothing costs next to nothing; where the view changed,
// if anywhere, is for the renderer to find.
class ViewChanges {
 public:
  // True, and counted, when the view may differ from the last call's.
  bool update(const Scene& scene);
  std::uint64_t count() const { return count_; }

 private:
  const Scene* scene_ = nullptr;
  int index_ = 0;
  Vec2 camera_;
  std::uint64_t canvas_ = 0;
  std::uint64_t overlay_ = 0;
  bool fading_ = false;
  std::uint64_t count_ = 0;
};

}  // namespace wq::engine
