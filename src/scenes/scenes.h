#pragma once

#include "game/context.h"

namespace wq::scenes {

// Each fills a new scene with its controllers, in their per-frame order, and
// its scene data.
void build_boot_scene(game::Context& context);
void build_prologue_scene(game::Context& context);
void build_main_scene(game::Context& context);

}  // namespace wq::scenes
