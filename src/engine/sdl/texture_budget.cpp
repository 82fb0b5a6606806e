/*
 * Drops textures one by one across the keepers until the total fits.
 */
#include "engine/sdl/texture_budget.h"

namespace wq::engine::sdl {

void TextureBudget::trim() {
  while (bytes_ > limit_) {
    Keeper* oldest = nullptr;
    // Starting from the current frame spares whatever was drawn in it.
    std::uint64_t when = frame_;
    for (Keeper* keeper : keepers_) {
      const std::optional<std::uint64_t> use = keeper->oldest_use();
      if (use && *use < when) {
        when = *use;
        oldest = keeper;
      }
    }
    if (oldest == nullptr) return;
    oldest->drop_oldest();
  }
}

}  // namespace wq::engine::sdl
