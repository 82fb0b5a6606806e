#pragma once

#include <string>

#include "engine/storage.h"

namespace wq::state {

// Where a save that the game will not write over is kept: the first of
// "WQ7716.json.bad", ".bad.1", ".bad.2", ... that nothing in the folder holds,
// of whatever kind.
std::string free_bad_name(const engine::Storage& storage);

}  // namespace wq::state
