#include "inventory/inventory.h"
#include "inventory/rules_table.h"
#include "state/arith.h"

namespace wq::inventory {
namespace {

constexpr std::string_view kBlackSuit = "black";

// The product first, then the division with the remainder dropped: 20 % of 333 is 66.
int32_t percent_of(int32_t value, int32_t percent) { return state::sat_mul(value, percent) / 100; }

void apply(const UseEffect& use, state::Load& load) {
  switch (use.effect) {
    case Effect::kHeal:
      load.curHealth = state::sat_add(load.curHealth, percent_of(load.health, use.percent));
      if (load.curHealth >= load.health) load.curHealth = load.health;
      break;
    case Effect::kSuit:
      load.suit = kBlackSuit;
      break;
    case Effect::kScroll:
      // Past `exp` too: the town's level-up check takes it from there.
      load.curExp = state::sat_add(load.curExp, percent_of(load.exp, use.percent));
      break;
    case Effect::kChest:
      break;
  }
}

}  // namespace

void Inventory::use_from_bag() {
  const std::string id = card_.item_load;
  take_out_of_bag(card_.item_object, id);
  if (const UseEffect* use = use_effect(id)) {
    // The chest's piece takes the cell the chest just freed.
    if (use->effect == Effect::kChest) {
      Use_chest(id);
    } else {
      apply(*use, load_);
    }
  }
  Sort();
}

}  // namespace wq::inventory
