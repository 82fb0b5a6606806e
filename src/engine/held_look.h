#pragma once

#include <cstdint>
#include <optional>

#include "engine/geometry.h"
#include "engine/scene.h"

namespace wq::engine {

// The button a pointer holds down looks pressed while the pointer stays on it. It is kept by its tree
// and serial, not trusted by address: between down and up the scene may have dropped it.
class HeldLook {
 public:
  // The pointer went down and `held` is what a release there would press.
  void hold(Scene* scene, Node* held);
  // The pointer is at `point` while still down: pressed on the button held, plain off it.
  void moved(Scene* scene, Vec2 point);
  // The pointer came up or left the window.
  void release(Scene* scene);

 private:
  Node* find(Scene& scene) const;

  struct Held {
    const Node* root = nullptr;
    std::uint64_t serial = 0;
  };
  std::optional<Held> held_;
};

}  // namespace wq::engine
