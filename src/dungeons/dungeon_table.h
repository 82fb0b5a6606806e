#pragma once

// What tells the two dungeons apart: their waves, names, streams, rewards and loot (dungeon_table.cpp).

#include <array>
#include <optional>
#include <string_view>

namespace wq::dungeons {

inline constexpr int kWaves = 6;
inline constexpr int kDraws = 22;

struct Wave {
  std::string_view id;
  int hp = 0;
  int base = 0;  // the enemy's damage before the hero's defense
  int coins = 0;
  int experience = 0;
  std::string_view next;  // `enemy` once this one has fallen
};

// One outcome of the defeat draw.
struct Draw {
  std::string_view id;
  int icon = 0;  // index into the loot pictures, also the item card's `item_number`
  // The loot card's own price where it prints one; none keeps the catalogue's text.
  std::optional<int> card_price;
};

// Indices into the loot pictures that are the same in both dungeons.
inline constexpr int kCoinsIcon = 7;
inline constexpr int kPotionIcon = 8;
inline constexpr int kTrophyIcon = 9;
inline constexpr int kVictoryIcon = 10;
inline constexpr int kBagFullIcon = 25;
inline constexpr int kLootIcons = 26;

struct DungeonTable {
  std::string_view controller;  // "Dung0"
  std::string_view enter;       // routine names
  std::string_view exit;
  std::string_view enemy_strike;
  std::string_view wave_prefix;    // "Goblin": "Goblin3_start"
  std::string_view reward_prefix;  // "Dung0_reward": "Dung0_reward_win"
  std::string_view clip_prefix;    // "Dung0_enemy": "Dung0_enemy3_atk1"
  std::array<Wave, kWaves> waves;
  std::string_view after_last;  // `enemy` once the sixth has fallen
  // What a victory with room in the bag moves the story on to.
  std::string_view victory_quest;
  int victory_portal = 0;
  std::string_view trophy;
  std::string_view victory_item;
  // [0] is also the first enemy's potion.
  std::array<Draw, kDraws> draws;
  std::string_view attack_stream;
  std::string_view dodge_stream;
  std::string_view loot_stream;

  std::string_view first_enemy() const { return waves[0].id; }
  std::string_view potion() const { return draws[0].id; }
  // The wave of one of this dungeon's six ids; -1 for any other.
  int wave_of(std::string_view enemy) const {
    for (int n = 0; n < kWaves; ++n) {
      if (waves[static_cast<std::size_t>(n)].id == enemy) return n;
    }
    return -1;
  }
};

const DungeonTable& goblin_dungeon();
const DungeonTable& chitin_dungeon();

}  // namespace wq::dungeons
