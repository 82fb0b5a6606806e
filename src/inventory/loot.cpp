#include <algorithm>
#include <optional>
#include <string>

#include "inventory/inventory.h"
#include "inventory/orders.h"
#include "state/arith.h"

namespace wq::inventory {
namespace {

// Chapter one lends the hero this sword and takes it back at the chapter's exit.
constexpr std::string_view kQuestSword = "subject03";

std::optional<std::string_view> first_known(const std::vector<std::string>& loot) {
  for (std::string_view id : loot_order()) {
    if (std::ranges::find(loot, id) != loot.end()) return id;
  }
  return std::nullopt;
}

void erase_first(std::vector<std::string>& list, std::string_view id) {
  if (const auto it = std::ranges::find(list, id); it != list.end()) list.erase(it);
}

}  // namespace

// Items go in by the fixed order, not by the order they were won; what finds no room stays pending.
void Inventory::Loot() {
  while (const std::optional<std::string_view> id = first_known(load_.loot)) {
    if (has_bag_ >= kBagCells) {
      context_.engine.log().info("the bag is full; loot left pending, from " + std::string(*id));
      break;
    }
    erase_first(load_.loot, *id);
    Destroy_empty();
    Add(*id);
  }
  load_.money = state::sat_add(load_.money, load_.loot_money);
  load_.loot_money = 0;
  Sort();
}

void Inventory::Handler_ch1() {
  if (load_.quest_varo == 3) {
    // Whatever else the right hand holds is the hero's own and stays.
    if (load_.rightHand == kQuestSword) {
      erase_first(load_.equip, kQuestSword);
      const items::Item* sword = items::find(kQuestSword);
      load_.stat_weapon = state::sat_sub(load_.stat_weapon, sword->value.value_or(0));
      Equip_empty(items::kWeaponSlot);
    }
    // Before the loot: its layout must not start this hand-over again.
    load_.quest_varo = 4;
  }
  Loot();
}

}  // namespace wq::inventory
