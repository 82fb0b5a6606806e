/*
 * Hangs a cue node on a button as its child, so each placement is worked out relative to that
 * button.
 */
#include "scenes/cue_marks.h"

#include "scenes/layout_parts.h"

namespace wq::scenes {
namespace {

constexpr const char* kArrow = "next_cue";
constexpr const char* kRing = "cue_ring";
// The ring stands clear of the button's own edge.
constexpr float kRingMargin = 16;

engine::Node& add_cue(engine::Node& button, engine::Vec2 at, engine::Vec2 size, const char* picture) {
  engine::Node& cue = add(button, "cue", at, size);
  cue.set_picture(picture);
  cue.set_cue();
  return cue;
}

}  // namespace

engine::Node& add_next_cue(engine::Node& button, engine::Vec2 at) {
  // The button's own position is taken off because the cue is its child: for {592, -314}, a button
  // at {500, -300} gives {92, -14}.
  return add_cue(button, {at.x - button.position.x, at.y - button.position.y}, kCueSize, kArrow);
}

engine::Node& add_centred_cue(engine::Node& button) { return add_cue(button, {0, 0}, kCueSize, kArrow); }

engine::Node& add_cue_ring(engine::Node& button) {
  // Both sides share the margin: a 300 by 80 button gets a 316 by 96 ring.
  return add_cue(button, {0, 0}, {button.size.x + kRingMargin, button.size.y + kRingMargin}, kRing);
}

}  // namespace wq::scenes
