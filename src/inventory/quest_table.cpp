/*
 * Holds the fixed tables of quests, level rewards, chests and quest items, and finds their rows by
 * exact name. The inventory's handlers look up the name kept in the record, pay what the row gives
 * and store its `next`, so the rows form chains. An unknown name gives nullptr.
 */
#include "inventory/quest_table.h"

#include <algorithm>

namespace wq::inventory {
namespace {

using state::Load;

constexpr CollectionQuest kQuests[] = {
    {"subject00", "subject00", &Load::subject00, 1000, "chest00", "subject01"},
    {"subject01", "subject01", &Load::subject01, 2000, "chest01", "subject02"},
};

// After "10lvl" is paid the record holds "15lvl", which has no row here, so a further claim pays
// nothing.
constexpr LevelReward kLevelRewards[] = {
    {"5lvl", 2000, "10lvl"},
    {"10lvl", 5000, "15lvl"},
};

constexpr Chest kChests[] = {
    {"chest00", {"goblin00", "goblin01", "goblin02", "goblin03", "goblin04", "goblin05", "goblin06"}},
    {"chest01", {"chitin00", "chitin01", "chitin02", "chitin03", "chitin04", "chitin05", "chitin06"}},
};

constexpr std::string_view kQuestItems[] = {"subject00", "subject01", "subject02",
                                            "subject03", "subject04", "subject05"};

template <class Row, class Key>
const Row* find_row(std::span<const Row> rows, Key key, std::string_view name) {
  // The result points into the static table, not into the span, so it outlives a temporary span.
  const auto it = std::ranges::find(rows, name, key);
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

std::span<const CollectionQuest> collection_quests() { return kQuests; }

const CollectionQuest* collection_quest(std::string_view quest) {
  return find_row(collection_quests(), &CollectionQuest::quest, quest);
}

const LevelReward* level_reward(std::string_view reward) {
  return find_row(std::span<const LevelReward>(kLevelRewards), &LevelReward::reward, reward);
}

std::span<const Chest> chests() { return kChests; }

const Chest* chest(std::string_view id) { return find_row(chests(), &Chest::id, id); }

std::span<const std::string_view> quest_items() { return kQuestItems; }

}  // namespace wq::inventory
