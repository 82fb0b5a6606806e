#include <fmt/format.h>

#include "scenes/hub_layout.h"
#include "scenes/layout_parts.h"

namespace wq::scenes {
namespace {

using engine::Node;
using engine::Vec2;

constexpr Vec2 kPanelSize{900, 580};

// A panel over the status screen on a backdrop that takes the presses meant for what lies behind it.
Node& over_screen(Node& screen, std::string name, const HubSprites& sprites) {
  Node& backdrop = add(screen, std::move(name), {0, 0}, {engine::kViewWidth, engine::kViewHeight});
  backdrop.set_picture(sprites.backdrop);
  backdrop.blocks_presses = true;
  backdrop.set_active(false);
  add(backdrop, "panel", {0, 0}, kPanelSize).set_picture(sprites.panel);
  return backdrop;
}

Node& labelled(Node& parent, std::string name, Vec2 at, const std::string& picture) {
  Node& button = add_button(parent, std::move(name), at, {340, 70}, picture);
  button.set_font_size(24);
  return button;
}

void build_market(engine::Scene& scene, const HubSprites& sprites, Node& screen, hub::Wiring& w) {
  Node& market = over_screen(screen, "market", sprites);
  w.object_market[0] = &market;
  constexpr float kRowY[] = {170, 50, -70, -190};
  // The coins for an ad, then the three packs: the amount's label and the price's, by row.
  constexpr std::size_t kAmounts[] = {0, 1, 3, 4};
  constexpr std::size_t kPrices[] = {5, 6, 8, 9};
  for (std::size_t row = 0; row < 4; ++row) {
    w.text_merch[kAmounts[row]] =
        &add_label(market, fmt::format("amount{}", row), {-230, kRowY[row]}, {300, 60}, 28);
    const std::string name = row == 0 ? "Handler_watchad" : fmt::format("BuyConsumable{}", row - 1);
    Node& buy = labelled(market, name, {200, kRowY[row]}, sprites.pictures.sprite_button[1]);
    if (row == 0) {
      w.button_market[0] = &buy;
      bind_ad_button(scene, buy, "money");
    } else {
      scene.bind(buy, "PurchaseManager." + name);
    }
    w.text_merch[kPrices[row]] = &buy;
  }
  scene.bind(add_button(market, "Handler_CloseMarket", {420, 260}, {60, 60}, sprites.close),
             "Game.Handler_CloseMarket");
}

void build_reset(engine::Scene& scene, const HubSprites& sprites, Node& screen, hub::Wiring& w) {
  Node& reset = over_screen(screen, "reset", sprites);
  w.object_reset[0] = &reset;
  w.text_reset[0] = &add_label(reset, "title", {0, 230}, {800, 60}, 36);
  Node& text = add_label(reset, "text", {0, 40}, {820, 260}, 24);
  text.set_text_valign(engine::VAlign::top);
  w.text_reset[1] = &text;
  Node& watch = labelled(reset, "Handler_watchad", {0, -190}, sprites.pictures.sprite_button[1]);
  bind_ad_button(scene, watch, "stats");
  w.object_reset[1] = &watch;
  w.text_reset[2] = &watch;
  scene.bind(add_button(reset, "Handler_CloseReset", {420, 260}, {60, 60}, sprites.close),
             "Game.Handler_CloseReset");
}

}  // namespace

void build_status_parts(engine::Scene& scene, const HubSprites& sprites, const InventoryScreen& inventory,
                        HubScreens& out) {
  hub::Wiring& w = out.wiring;
  Node& screen = *inventory.wiring.canvas_inventory[0];
  out.status = &screen;
  w.text_info[0] = inventory.labels.hero_name;
  w.text_info[1] = inventory.labels.coins_caption;
  w.text_stats = inventory.labels.stat_captions;
  // In the header, between the hero's name and the coins, their icons clear of the name.
  add_bars(screen, {68, 328}, w.sliderH_inventory[0], w.sliderM_inventory[0], w.sliderE_inventory[0],
           {250, 14});
  // In the row of buttons under the bag, left of the shop's.
  w.market_button = &add_button(screen, "Handler_OpenMarket", {120, -300}, {190, 60}, sprites.market);
  scene.bind(*w.market_button, "Game.Handler_OpenMarket");
  add_caption(*w.market_button, 20);
  w.reset_button = &add_button(screen, "Reset_stats", {330, -300}, {190, 60}, sprites.reset);
  scene.bind(*w.reset_button, "Game.Reset_stats");
  add_caption(*w.reset_button, 20);
  add_back_button(scene, screen, sprites, out);
  // Drawn last, so that they lie over everything else on the screen.
  build_market(scene, sprites, screen, w);
  build_reset(scene, sprites, screen, w);
}

}  // namespace wq::scenes
