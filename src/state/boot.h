#pragma once

#include "engine/log.h"
#include "engine/storage.h"
#include "state/load.h"
#include "state/scene_index.h"

namespace wq::state {

// The start of every run: gives the record its defaults, attaches the save
// file, reads it when there is one and returns the scene to open. A file that
// is no save record is kept aside under a ".bad" name and the game starts new;
// one with values the record cannot carry is copied there and plays on mended.
int boot(Load& load, engine::Storage& storage, engine::Log& log);

}  // namespace wq::state
