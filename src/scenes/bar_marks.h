#pragma once

// What makes a bar say what it measures: its fill colour, an icon at its left end and a frame, so a bar
// at 0 still shows where it would fill.

#include "engine/node.h"

namespace wq::scenes {

enum class BarKind { health, mana, exp, time };

// Colours the bar's fill and adds the icon and the frame as its children.
void mark_bar(engine::Node& bar, BarKind kind);

}  // namespace wq::scenes
