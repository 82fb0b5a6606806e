#include "inventory/inventory.h"
#include "scenes/inventory_layout.h"
#include "scenes/scenes.h"

namespace wq::scenes {

// Scene 2's controllers run their per-frame routines in the order they are added here, and nowhere else
// is that order set:
//   1. Inventory: writes the save file, then derives attack, defense and health from what is worn, so
//      every controller after it reads this frame's values.
// The town, the dungeons, the shop, chapter one and the ads join behind it as they are built.
void build_main_scene(Context& context) {
  InventoryScreen screen = build_inventory_screen(context.scene);
  context.scene.add_controller<inventory::Inventory>(context, std::move(screen.wiring));
  // Until the town exists, the game opens on the hero's bag and equipment.
  context.scene.camera = kStatusScreenPosition;
}

}  // namespace wq::scenes
