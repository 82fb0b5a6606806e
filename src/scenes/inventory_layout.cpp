#include "scenes/inventory_layout.h"

#include "scenes/layout_parts.h"

namespace wq::scenes {
namespace {

using engine::Node;
using engine::Vec2;

// Places are offsets of centres from the screen's centre, y up.
constexpr Vec2 kScreenSize{engine::kViewWidth, engine::kViewHeight};
constexpr Vec2 kViewAt{-300, 20};  // the equipment and the characteristics views share it
constexpr Vec2 kViewSize{400, 400};
// Slot icons stand from -70 to 140 around this point.
constexpr Vec2 kEquipPanelAt{0, -25};
// Bag cells stand from (35, -55) to (325, -345) around this point.
constexpr Vec2 kBagPanelAt{120, 200};
constexpr Vec2 kBagFrameAt{300, 0};
constexpr Vec2 kBagFrameSize{420, 420};

constexpr Vec2 kHeroNameAt{-300, 310};
constexpr Vec2 kLevelAt{-570, 300};
constexpr Vec2 kCoinsCaptionAt{262, 310};
constexpr Vec2 kCoinsAt{432, 310};
constexpr Vec2 kSuitAt{-580, 150};
constexpr Vec2 kToggleAt{-300, -220};
constexpr float kDerivedY = -290;
constexpr float kDerivedX[] = {-470, -300, -130};

// Rows of the characteristics view: power, agility, intellect, stamina with their point buttons, then
// the free points.
constexpr float kStatRowY[] = {130, 60, -10, -80, -150};
constexpr float kStatCaptionX = -90;
constexpr float kStatValueX = 70;
constexpr float kStatButtonX = 150;
constexpr const char* kStatNames[] = {"power", "agility", "intellect", "stamina", "points"};
// Named for the handlers that spend the points.
constexpr const char* kPointButtons[] = {"Handler_power", "Handler_agility", "Handler_intellect",
                                         "Handler_health"};
constexpr const char* kDerivedNames[] = {"attack", "defense", "health"};

}  // namespace

InventoryScreen build_inventory_screen(engine::Scene& scene) {
  const InventorySprites sprites = inventory_sprites();
  InventoryScreen out{sprites.pictures, {}};
  inventory::Wiring& w = out.wiring;
  StatusLabels& labels = out.labels;

  Node& screen = add(scene.canvas(), "status_screen", kStatusScreenPosition, kScreenSize);
  screen.set_picture(sprites.screen);
  w.canvas_inventory[0] = &screen;

  labels.hero_name = &add_label(screen, "hero_name", kHeroNameAt, {400, 40}, 28);
  w.text_info[1] = &add_label(screen, "level", kLevelAt, {100, 70}, 22);
  labels.coins_caption =
      &add_label(screen, "coins_caption", kCoinsCaptionAt, {160, 40}, 22, engine::Align::right);
  w.text_info[0] = &add_label(screen, "coins", kCoinsAt, {104, 40}, 22, engine::Align::left);

  // The characteristics view is what a player sees first: the toggle's first press shows the equipment.
  Node& equip_view = add(screen, "equip_view", kViewAt, kViewSize);
  equip_view.set_picture(sprites.equip_view);
  equip_view.set_active(false);
  w.object_equip[0] = &equip_view;
  w.canvas_inventory[1] = &add(equip_view, "equip_panel", kEquipPanelAt, {});

  Node& stats_view = add(screen, "stats_view", kViewAt, kViewSize);
  stats_view.set_picture(sprites.stats_view);
  w.object_stats[0] = &stats_view;
  constexpr int kFreePoints = 4;
  for (int row = 0; row < 5; ++row) {
    const float y = kStatRowY[row];
    const std::string name = kStatNames[row];
    labels.stat_captions[static_cast<std::size_t>(row)] =
        &add_label(stats_view, name + "_caption", {kStatCaptionX, y}, {200, 40}, 22, engine::Align::left);
    // The numbers go free points first, then power to stamina.
    const int number = row == kFreePoints ? 0 : row + 1;
    w.text_stats[static_cast<std::size_t>(number)] =
        &add_label(stats_view, name, {kStatValueX, y}, {80, 40}, 22);
    if (row < kFreePoints) {
      Node& point = add_button(stats_view, kPointButtons[row], {kStatButtonX, y}, {50, 50},
                               sprites.pictures.sprite_stats[0]);
      scene.bind(point, std::string("Inventory.") + kPointButtons[row]);
      w.button_stats[static_cast<std::size_t>(row)] = &point;
    }
  }

  scene.bind(add_button(screen, "ChoiceEquip", kToggleAt, {200, 50}, sprites.view_toggle),
             "Inventory.ChoiceEquip");
  w.button_suit[0] = &add_button(screen, "suit_button", kSuitAt, {70, 70}, sprites.pictures.sprite_empty[0]);
  for (std::size_t i = 0; i < w.text_data.size(); ++i)
    w.text_data[i] = &add_label(screen, kDerivedNames[i], {kDerivedX[i], kDerivedY}, {170, 40}, 20);

  add(screen, "bag_frame", kBagFrameAt, kBagFrameSize).set_picture(sprites.bag_frame);
  // Only cells under the bag panel: their sibling order is their drawing order.
  w.canvas_inventory[2] = &add(screen, "bag_panel", kBagPanelAt, {});
  return out;
}

}  // namespace wq::scenes
