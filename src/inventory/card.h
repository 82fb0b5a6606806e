#pragma once

#include "engine/node.h"

namespace wq::inventory {

// A pop-up card on the screen. Its buttons share it, so that whichever acts
// first closes it and a second press in the same frame finds it closed.
struct Card {
  engine::Node* backdrop = nullptr;
  engine::Node* panel = nullptr;
  bool closed = false;
};

}  // namespace wq::inventory
