#pragma once

#include <vector>

#include "engine/clip.h"

namespace wq::scenes {

// The town's screens fade in briefly when shown (hub_clips_table.cpp).
std::vector<engine::Clip> hub_clips();

}  // namespace wq::scenes
