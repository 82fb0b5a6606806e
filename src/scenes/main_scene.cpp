#include <memory>
#include <string>
#include <vector>

#include "ads/action9.h"
#include "ads/award.h"
#include "ads/hub_ads.h"
#include "dungeons/dungeon.h"
#include "dungeons/dungeon_table.h"
#include "hub/game.h"
#include "hub/purchase_manager.h"
#include "inventory/inventory.h"
#include "scenes/chapter1_layout.h"
#include "scenes/dungeon_layout.h"
#include "scenes/house_ad_layout.h"
#include "scenes/hub_layout.h"
#include "scenes/inventory_layout.h"
#include "scenes/scene_actions.h"
#include "scenes/scenes.h"
#include "scenes/shop_layout.h"
#include "services/settings.h"
#include "shop/shop.h"

namespace wq::scenes {
namespace {

std::vector<std::string> coin_products() {
  const auto& ids = services::settings().coin_products;
  return {ids.begin(), ids.end()};
}

// The market and the reset panel cover the status screen, whatever else lies on it.
void raise_status_panels(const hub::Wiring& w) {
  for (engine::Node* panel : {w.object_market[0], w.object_reset[0]}) {
    if (panel != nullptr) panel->move_to_last();
  }
}

}  // namespace

// Scene 2's controllers run their per-frame routines in the order they are added here, and nowhere else
// is that order set:
//   1. Inventory: derives attack, defense and health from what is worn, so every controller after it
//      reads this frame's values, then writes the save file, which thus holds them too.
//   2. Game: the town. Saves (finding nothing the inventory's save did not take), fills the bars and
//      level labels, levels the hero up, runs the gift offer.
//   3. PurchaseManager: no per-frame work; it starts the store up and buys.
//   4. Scene: the scene data's own show and hide actions; no per-frame work.
//   5. Dung0, 6. Dung1: while a fight runs, the enemy's damage against this frame's defense and its
//      attack timer; nothing at all otherwise.
//   7. Shop: no per-frame routine; it acts on presses only.
//   8. Chapter1: refreshes its stat panel from the chapter's own characteristics.
//   9. Ch1_Clicker: the tap fight's label. Ch1_Reward and Ch1_Exit, the chapter's two window toggles,
//      have no per-frame routine.
//  10. Action9: the house ad's skip countdown and its label.
//  11. Award: the gift chooser; no per-frame routine.
//
// The town's and the status screen's scene data come first, so that other rooms can add to their screens
// (the dungeons to the town's dungeon screens, the shop to the status screen).
void build_main_scene(game::Context& context) {
  InventoryScreen inventory_screen = build_inventory_screen(context.scene);
  engine::Node& status_screen = *inventory_screen.wiring.canvas_inventory[0];
  HubScreens hub_screens = build_hub_screens(context.scene, inventory_screen);
  HouseAdScreen house_ad = build_house_ad_screen(context.scene);
  hub_screens.wiring.fade_action[9] = house_ad.screen;
  ads::AwardWiring award = build_gift_chooser(context.scene, *hub_screens.gift_choice, hub_screens.wiring);
  ShopScreen shop = build_shop_screen(context.scene, status_screen);
  hub_screens.wiring.text_info[2] = shop.open_label;
  hub_screens.wiring.text_shop = shop.tab_labels;
  raise_status_panels(hub_screens.wiring);
  // The board's claim buttons are the inventory's reward buttons.
  inventory_screen.wiring.button_reward = hub_screens.wiring.button_action1_reward;

  auto& inventory =
      context.scene.add_controller<inventory::Inventory>(context, std::move(inventory_screen.wiring));
  Chapter1Screens chapter1 = build_chapter1_screens(context.scene, &inventory);
  hub_screens.wiring.button_chapter1 = chapter1.button_chapter1;
  hub_screens.wiring.text_chapter1 = chapter1.text_chapter1;

  hub_screens.wiring.script = &inventory;
  auto& game = context.scene.add_controller<hub::Game>(context, std::move(hub_screens.wiring));
  game.set_ads(std::make_unique<ads::HubAds>(context, game));
  context.scene.add_controller<hub::PurchaseManager>(context, coin_products(), std::vector<std::string>{});

  // The fight goes on the town's dungeon screens, whose way back gives way to the reward panel's exit.
  auto& actions = context.scene.add_controller<SceneActions>(context.scene);
  const dungeons::DungeonTable* dungeon_tables[] = {&dungeons::goblin_dungeon(), &dungeons::chitin_dungeon()};
  for (std::size_t i = 0; i < 2; ++i) {
    hub_screens.dungeon_back[i]->set_active(false);
    dungeons::Wiring fight =
        build_dungeon_fight(context.scene, *hub_screens.dungeons[i], *dungeon_tables[i], actions);
    context.scene.add_controller<dungeons::Dungeon>(context, *dungeon_tables[i], std::move(fight));
  }

  shop.wiring.script = &inventory;
  shop.wiring.scriptGame = &game;
  // Cards stand in front of whatever the camera shows.
  shop.wiring.canvas[0] = &context.scene.overlay();
  context.scene.add_controller<shop::Shop>(context, std::move(shop.wiring));

  // The end screen's exit shows the town before the chapter's own exit runs.
  context.scene.bind(*chapter1.chapter.button_exit[0], "Game.Map0");
  auto& ch1 = context.scene.add_controller<story::chapter1::Chapter1>(context, std::move(chapter1.chapter));
  game.set_ch1(&ch1);
  context.scene.add_controller<story::chapter1::Ch1_Clicker>(context, chapter1.clicker);
  context.scene.add_controller<story::chapter1::Ch1_Reward>(context, chapter1.reward);
  context.scene.add_controller<story::chapter1::Ch1_Exit>(context, chapter1.exit);

  context.scene.add_controller<ads::Action9>(context, house_ad.wiring);
  award.script = &inventory;
  context.scene.add_controller<ads::Award>(context, std::move(award));
}

}  // namespace wq::scenes
