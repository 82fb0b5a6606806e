#include <algorithm>
#include <string>

#include "inventory/inventory.h"
#include "inventory/quest_table.h"
#include "state/arith.h"

namespace wq::inventory {
namespace {

constexpr std::string_view kInsectTrophy = "subject01";

}  // namespace

void Inventory::Handler_quest0() {
  // The table's name, not the record's string that the hand-in rewrites.
  if (const CollectionQuest* row = collection_quest(load_.system_quest)) Quest_subject(row->quest);
}

void Inventory::Handler_quest1() {
  const LevelReward* reward = level_reward(load_.system_reward);
  if (reward == nullptr) return;
  load_.money = state::sat_add(load_.money, reward->coins);
  load_.system_reward = reward->next;
  Sort();
}

// The five that entered the bag first leave; the chest becomes the bag's last item.
void Inventory::Quest_subject(std::string_view quest) {
  const CollectionQuest* row = collection_quest(quest);
  if (row == nullptr) return;
  std::vector<engine::Node*>& icons = trophy_icons(row->trophy);
  // The board's button is the only other guard, and it is switched once a frame.
  if (icons.size() < static_cast<std::size_t>(kTrophiesPerQuest)) return;

  const auto handed_in = icons.begin() + kTrophiesPerQuest;
  for (auto it = handed_in; it != icons.begin();) context_.scene.destroy(**--it);
  for (int i = 0; i < kTrophiesPerQuest; ++i) state::erase_first(load_.item, row->trophy);
  for (auto it = icons.begin(); it != handed_in; ++it) std::erase(item_, *it);
  icons.erase(icons.begin(), handed_in);
  has_bag_ -= kTrophiesPerQuest;
  empty_bag_ += kTrophiesPerQuest;
  for (int i = 0; i < kTrophiesPerQuest; ++i) Add_empty();

  load_.system_quest = row->next;
  load_.*row->counter = state::sat_sub(load_.*row->counter, kTrophiesPerQuest);
  load_.money = state::sat_add(load_.money, row->coins);
  Destroy_empty();
  Add(row->chest);
  Sort();
}

void Inventory::Use_chest(std::string_view id) {
  const Chest* row = chest(id);
  if (row == nullptr) return;
  const int roll = context_.engine.random_int(kChestStream, kChestPieces);
  Destroy_empty();
  Add(row->pieces[static_cast<std::size_t>(std::clamp(roll, 0, kChestPieces - 1))]);
}

void Inventory::Buy_subject(std::string_view id) {
  if (std::ranges::find(quest_items(), id) == quest_items().end()) return;
  Destroy_empty();
  Add(id);
  Sort();
}

std::vector<engine::Node*>& Inventory::trophy_icons(std::string_view trophy) {
  return trophy == kInsectTrophy ? quest_item_obj2_ : quest_item_obj_;
}

}  // namespace wq::inventory
