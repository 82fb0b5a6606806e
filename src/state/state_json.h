#pragma once

#include <nlohmann/json.hpp>

#include "state/load.h"

namespace wq::state {

// Every field of the player record by its name, in record order (the save
// record itself left out), for the headless driver's `state` line.
nlohmann::ordered_json state_json(const Load& load);

}  // namespace wq::state
