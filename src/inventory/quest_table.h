#pragma once

// The System board's collection quests and level rewards, the chests and the quest items
// (quest_table.cpp).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "state/load.h"

namespace wq::inventory {

inline constexpr int kTrophiesPerQuest = 5;
inline constexpr int kChestPieces = 7;
// Chests draw their piece from a stream of their own.
inline constexpr std::string_view kChestStream = "chest";

struct CollectionQuest {
  // The value of `system_quest` while it runs; also its hand-in's name, "Quest_" followed by it.
  std::string_view quest;
  std::string_view trophy;
  state::Tracked<int32_t> state::Load::*counter = nullptr;
  int32_t coins = 0;
  std::string_view chest;
  std::string_view next;
};

struct LevelReward {
  std::string_view reward;  // the value of `system_reward`
  int32_t coins = 0;
  std::string_view next;
};

struct Chest {
  std::string_view id;
  // By the roll 0 to 6.
  std::array<std::string_view, kChestPieces> pieces;
};

std::span<const CollectionQuest> collection_quests();
// nullptr when no quest runs under that name.
const CollectionQuest* collection_quest(std::string_view quest);
const LevelReward* level_reward(std::string_view reward);
std::span<const Chest> chests();
const Chest* chest(std::string_view id);
// What "Buy_" followed by the id puts into the bag.
std::span<const std::string_view> quest_items();

}  // namespace wq::inventory
