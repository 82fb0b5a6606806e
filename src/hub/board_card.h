#pragma once

#include <vector>

#include "engine/node.h"

namespace wq::hub {

// A System board card's run-time icons from its latest opening; the card's one close action destroys them.
struct BoardCard {
  std::vector<engine::Node*> icons;
};

}  // namespace wq::hub
