#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "inventory/inventory.h"
#include "inventory/orders.h"
#include "state/arith.h"

namespace wq::inventory {
namespace {

// Chapter one lends the hero this sword and takes it back at the chapter's exit.
constexpr std::string_view kQuestSword = "subject03";
// Its two rewards, handed over together.
constexpr std::array<std::string_view, 2> kChapterRewards = {"subject04", "subject05"};
constexpr int32_t kChapterDone = 3;
constexpr int32_t kHandedOver = 4;

std::optional<std::string_view> first_known(const std::vector<std::string>& loot) {
  for (std::string_view id : loot_order()) {
    if (std::ranges::find(loot, id) != loot.end()) return id;
  }
  return std::nullopt;
}

// In the bag or worn.
bool holds(const state::Load& load, std::string_view id) {
  if (std::ranges::find(load.item, id) != load.item.end()) return true;
  return std::ranges::any_of(load.equip, [id](const std::string& key) {
    const items::WornKey* worn = items::find_worn_key(key);
    return worn != nullptr && worn->id == id;
  });
}

}  // namespace

// Items go in by the fixed order, not by the order they were won; what finds no room stays pending.
void Inventory::Loot() {
  while (const std::optional<std::string_view> id = first_known(load_.loot)) {
    if (has_bag_ >= kBagCells) {
      context_.engine.log().info("the bag is full; loot left pending, from " + std::string(*id));
      break;
    }
    state::erase_first(load_.loot, *id);
    Destroy_empty();
    Add(*id);
  }
  load_.money = state::sat_add(load_.money, load_.loot_money);
  load_.loot_money = 0;
  Sort();
}

// The layouts inside it must not start it again.
void Inventory::Handler_ch1() {
  if (load_.quest_varo != kChapterDone || handing_over_) {
    Loot();
    return;
  }
  handing_over_ = true;
  // Whatever else the right hand holds is the hero's own and stays.
  if (load_.rightHand == kQuestSword) {
    state::erase_first(load_.equip, kQuestSword);
    const items::Item* sword = items::find(kQuestSword);
    load_.stat_weapon = state::sat_sub(load_.stat_weapon, sword->value.value_or(0));
    Equip_empty(items::kWeaponSlot);
  }
  hand_over_chapter_rewards();
  Loot();
  handing_over_ = false;
}

// Both rewards go in together or the step stays, to be tried again at the next layout; pending loot is not
// saved, so they never wait there. One the hero holds already is not given twice.
void Inventory::hand_over_chapter_rewards() {
  std::vector<std::string_view> due;
  for (std::string_view id : kChapterRewards) {
    std::erase(load_.loot.edit(), id);
    if (!holds(load_, id)) due.push_back(id);
  }
  if (static_cast<int>(due.size()) > kBagCells - has_bag_) {
    context_.engine.log().info("the bag has no room for chapter one's rewards; they wait for " +
                               std::to_string(due.size()) + " free cells");
    return;
  }
  for (std::string_view id : due) {
    Destroy_empty();
    Add(id);
  }
  load_.quest_varo = kHandedOver;
}

}  // namespace wq::inventory
