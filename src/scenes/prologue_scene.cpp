#include "scenes/prologue_layout.h"
#include "scenes/scenes.h"
#include "story/prologue/fight.h"
#include "story/prologue/intro.h"

namespace wq::scenes {

// Scene 1's controllers run their per-frame routines in this order:
//   1. Intro: writes the save file, counts down the ad buttons' cool-down, then reloads the ad used last.
//   2. Fight: refreshes the hero's bars and runs the enemy's attack timer.
void build_prologue_scene(game::Context& context) {
  PrologueScreens screens = build_prologue_screens(context.scene);
  context.scene.add_controller<prologue::Intro>(context, std::move(screens.intro));
  context.scene.add_controller<prologue::Fight>(context, std::move(screens.fight));
}

}  // namespace wq::scenes
