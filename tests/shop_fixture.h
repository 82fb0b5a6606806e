#pragma once

// A game booted onto the main scene from a save, with its shop at hand.

#include <string>
#include <vector>

#include "inventory_fixture.h"
#include "shop/shop.h"

namespace wq::shop::testing {

class ShopGame : public inventory::testing::InventoryGame {
 public:
  using InventoryGame::InventoryGame;

  Shop& shop() { return *scene().controller<Shop>(); }
  bool call_shop(const std::string& handler) { return scene().call_handler("Shop." + handler); }
  // The panel's buttons are pressed the way a finger presses them.
  bool press_in_shop(std::string_view path) {
    engine::Node* node = shop().wiring().panel->find_path(path);
    return node != nullptr && scene().press(*node);
  }
  std::string text(std::string_view path) {
    engine::Node* node = card(path);
    return node != nullptr && node->text ? node->text->text : "<no text>";
  }
  // Objects on the overlay, in drawing order, that are not destroyed.
  std::vector<std::string> on_overlay() {
    std::vector<std::string> out;
    for (const auto& child : scene().overlay().children()) {
      if (!child->destroyed()) out.push_back(child->name());
    }
    return out;
  }
  // The town's market panel, which "Get coins" opens.
  engine::Node& market() { return *scene().canvas().find_path("status_screen/market"); }
};

// `count` bag items of one id, enough coins or not.
inline state::Save shopper(int count, int money, std::string lang = "eng") {
  state::Save save;
  save.item.assign(static_cast<std::size_t>(count), "health00");
  save.money = money;
  save.lang = std::move(lang);
  return save;
}

}  // namespace wq::shop::testing
