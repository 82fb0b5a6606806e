#pragma once

#include <cstdint>

#include "engine/scene.h"

namespace wq::engine {

// Counts the frames on which what the view shows changed: a node shown,
// hidden, moved, created or destroyed in view; a text, picture, colour, alpha,
// bar, input or enabled look changed; the camera moved; a fade advanced.
//
// Controllers write nodes' fields straight, so the count comes from comparing
// a fingerprint of everything drawn with the last one: that allocates nothing
// and catches a change however it was made.
class ViewChanges {
 public:
  // True, and counted, when the view differs from the last call's.
  bool update(const Scene& scene);
  std::uint64_t count() const { return count_; }

 private:
  std::uint64_t last_ = 0;
  bool seen_ = false;
  std::uint64_t count_ = 0;
};

// A 64-bit digest of what drawing the scene's view would show.
std::uint64_t view_fingerprint(const Scene& scene);

}  // namespace wq::engine
