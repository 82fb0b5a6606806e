/*
 * Gives the boot scene its controller, built on the context's engine, load and storage.
 */
#include "scenes/scenes.h"
#include "state/boot_controller.h"

namespace wq::scenes {

void build_boot_scene(game::Context& context) {
  context.scene.add_controller<state::BootController>(context.engine, context.load, context.storage);
}

}  // namespace wq::scenes
