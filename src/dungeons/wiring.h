#pragma once

#include <array>
#include <string>
#include <vector>

#include "dungeons/dungeon_table.h"
#include "engine/node.h"

namespace wq::dungeons {

// What the scene hands a dungeon: the objects of its panel and the pictures by index. An entry the scene
// leaves empty is skipped.
struct Wiring {
  // [0] the parent of the loot cards.
  std::array<engine::Node*, 1> canvas{};
  // [0] plays every clip of the fight.
  std::array<engine::Node*, 1> anim{};
  // Wave N's health bar, strike outcome and enemy (which carries the wave's button).
  std::array<engine::Node*, kWaves> slider_enemy{};
  std::array<engine::Node*, kWaves> image_atk{};
  std::array<engine::Node*, kWaves> object_enemy{};
  // [0] whether the enemy's last strike was dodged.
  std::array<engine::Node*, 1> image_dmg{};
  // [0] title, [1] body, [2] the exit button's caption.
  std::array<engine::Node*, 3> text_reward{};
  // [0] coins, [1] trophy, [2] item or the bag-full sign.
  std::array<engine::Node*, 3> object_loot{};
  std::array<engine::Node*, 1> object_reward{};
  std::array<engine::Node*, 1> button_reward{};  // the exit
  std::array<engine::Node*, 1> button_enter{};

  // [0] miss, [1] hit, [2] critical hit.
  std::vector<std::string> sprite_atk;
  // [0] dodged, [1] landed.
  std::vector<std::string> sprite_dmg;
  // The loot icons by index (dungeon_table.h).
  std::vector<std::string> sprite_loot;
  // [0] the slot buttons.
  std::vector<std::string> sprite_empty;
  // [0] the cards' backdrop.
  std::vector<std::string> sprite_close;
  // [0] the bag-full card's panel.
  std::vector<std::string> sprite_massage;
  // [0] trophy and item card panel, [1] their text box, [2] coins card panel.
  std::vector<std::string> sprite_item;
};

}  // namespace wq::dungeons
