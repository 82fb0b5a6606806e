#pragma once

#include <array>
#include <string>

#include "engine/node.h"
#include "engine/scene.h"
#include "shop/shop.h"

namespace wq::scenes {

// Picture names of the shop (shop_layout_sprites.cpp).
struct ShopSprites {
  shop::Wiring pictures;  // only fone, button and sprite_item are filled
  std::string panel;
  std::string open_button;
  std::string close_button;
};
ShopSprites shop_sprites();

struct ShopScreen {
  shop::Wiring wiring;
  // The labels the town writes when it shows the status screen: the Shop button's and the three tabs'.
  engine::Node* open_label = nullptr;
  std::array<engine::Node*, 3> tab_labels{};
};

// The shop panel on the status screen, hidden, with its shelves, tabs and close button, and the status
// screen's Shop button that shows it. The inventory, the town and the cards' parent are the caller's to wire.
ShopScreen build_shop_screen(engine::Scene& scene, engine::Node& status_screen);

}  // namespace wq::scenes
