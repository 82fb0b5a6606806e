#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "inventory/wiring.h"

namespace wq::scenes {

// The status screen's place on scene 2's canvas; the bag and the equipment live on it.
inline constexpr engine::Vec2 kStatusScreenPosition{-6000, 0};

// Picture names of the inventory screen (inventory_layout_sprites.cpp).
struct InventorySprites {
  inventory::Wiring pictures;  // only the sprite_* lists are filled
  std::string screen;
  std::string equip_view;
  std::string stats_view;
  std::string bag_frame;
  std::string view_toggle;
};
InventorySprites inventory_sprites();

// Labels of the status screen that the town writes when it shows the screen.
struct StatusLabels {
  engine::Node* hero_name = nullptr;
  engine::Node* coins_caption = nullptr;
  // [0] strength, [1] agility, [2] intellect, [3] stamina, [4] free points.
  std::array<engine::Node*, 5> stat_captions{};
};

struct InventoryScreen {
  inventory::Wiring wiring;
  StatusLabels labels;
};

// Builds the status screen's nodes on the canvas and says which of them the inventory drives.
InventoryScreen build_inventory_screen(engine::Scene& scene);

}  // namespace wq::scenes
