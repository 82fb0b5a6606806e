#include "scenes/save_each_frame.h"
#include "scenes/scenes.h"

namespace wq::scenes {

void build_main_scene(Context& context) { context.scene.add_controller<SaveEachFrame>(context.load); }

}  // namespace wq::scenes
