#include "inventory/inventory.h"
#include "scenes/chapter1_layout.h"
#include "scenes/inventory_layout.h"
#include "scenes/scenes.h"
#include "scenes/shop_layout.h"
#include "shop/shop.h"

namespace wq::scenes {

// Scene 2's controllers run their per-frame routines in the order they are added here, and nowhere else
// is that order set:
//   1. Inventory: writes the save file, then derives attack, defense and health from what is worn, so
//      every controller after it reads this frame's values.
//   2. Shop: no per-frame routine; it acts on presses only.
//   3. Chapter1: refreshes its stat panel from the chapter's own characteristics.
//   4. Ch1_Clicker: the tap fight's label. Ch1_Reward and Ch1_Exit, the chapter's two window toggles,
//      have no per-frame routine.
// The town, the dungeons and the ads join as they are built.
void build_main_scene(Context& context) {
  InventoryScreen screen = build_inventory_screen(context.scene);
  engine::Node& status_screen = *screen.wiring.canvas_inventory[0];
  auto& inventory = context.scene.add_controller<inventory::Inventory>(context, std::move(screen.wiring));

  ShopScreen shop = build_shop_screen(context.scene, status_screen);
  shop.wiring.script = &inventory;
  // Cards stand in front of whatever the camera shows.
  shop.wiring.canvas[0] = &context.scene.overlay();
  context.scene.add_controller<shop::Shop>(context, std::move(shop.wiring));

  Chapter1Screens chapter1 = build_chapter1_screens(context.scene, &inventory);
  context.scene.add_controller<story::chapter1::Chapter1>(context, std::move(chapter1.chapter));
  context.scene.add_controller<story::chapter1::Ch1_Clicker>(context, chapter1.clicker);
  context.scene.add_controller<story::chapter1::Ch1_Reward>(context, chapter1.reward);
  context.scene.add_controller<story::chapter1::Ch1_Exit>(context, chapter1.exit);
  // Until the town exists, the game opens on the hero's bag and equipment.
  context.scene.camera = kStatusScreenPosition;
}

}  // namespace wq::scenes
