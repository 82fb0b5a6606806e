/*
 * Runs boot when started and loads the scene it returns.
 */
#include "state/boot_controller.h"

#include "state/boot.h"

namespace wq::state {

void BootController::start() { engine_.load_scene(boot(load_, storage_, engine_.log())); }

}  // namespace wq::state
