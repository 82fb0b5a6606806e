#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/node.h"

namespace wq::inventory {

// What the scene hands the inventory: the parents of its icons, the labels and buttons its refresh
// writes, the two views, and the pictures by index. An entry the scene leaves empty is skipped.
struct Wiring {
  // [0] the inventory screen, parent of the item cards; [1] the equipment panel; [2] the bag panel.
  std::array<engine::Node*, 3> canvas_inventory{};
  // [0] coins, [1] level.
  std::array<engine::Node*, 2> text_info{};
  // [0] free points, [1] power, [2] agility, [3] intellect, [4] stamina.
  std::array<engine::Node*, 5> text_stats{};
  // [0] attack, [1] defense, [2] health.
  std::array<engine::Node*, 3> text_data{};
  // [0] the quest reward, [1] the level reward: buttons of the town's System board.
  std::array<engine::Node*, 2> button_reward{};
  // The four buttons that spend a free point.
  std::array<engine::Node*, 4> button_stats{};
  std::array<engine::Node*, 1> button_suit{};
  std::array<engine::Node*, 1> object_equip{};  // the equipment view
  std::array<engine::Node*, 1> object_stats{};  // the characteristics view

  // [0] point button switched off, [1] switched on.
  std::vector<std::string> sprite_stats;
  // [0] the empty picture: bag placeholders and the switched-off suit button.
  std::vector<std::string> sprite_empty;
  // The empty-slot pictures by slot index.
  std::vector<std::string> sprite_equip;
  // [1] the item cards' buttons.
  std::vector<std::string> sprite_button;
  // [0] card backdrop, [1] item card panel, [2] description box, [3] message card panel.
  std::vector<std::string> sprite_info;
  // The item pictures by item number, 0 to 68.
  std::vector<std::string> sprite_item;
};

}  // namespace wq::inventory
