#pragma once

// The one cue that a tap leads on, on every screen: the "next" arrow where the tap goes, or a ring
// round a lone picture button. A cue sits on its button and shows only while that button takes presses.

#include "engine/geometry.h"
#include "engine/node.h"

namespace wq::scenes {

inline constexpr engine::Vec2 kCueSize{44, 44};
// Where a tap anywhere on a screen shows its arrow: the screen's lower right corner.
inline constexpr engine::Vec2 kScreenCueAt{592, -314};

// The arrow at `at`, an offset from the centre of the button's parent (the screen the button is on).
engine::Node& add_next_cue(engine::Node& button, engine::Vec2 at);
// The arrow in the middle of the button.
engine::Node& add_centred_cue(engine::Node& button);
// A ring round all of the button.
engine::Node& add_cue_ring(engine::Node& button);

}  // namespace wq::scenes
