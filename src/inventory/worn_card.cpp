#include <algorithm>
#include <string>

#include "inventory/card_layout.h"
#include "inventory/inventory.h"
#include "state/arith.h"

namespace wq::inventory {
namespace {

bool is_worn(const std::string& field) { return field != items::kNoneId; }

// Taking the right-hand weapon off takes the left-hand item off too. Read it now: taking the hands off
// empties `leftHand`, and the item still has to go back into the bag.
std::string along_with(int slot, const state::Load& load) {
  return slot == items::kWeaponSlot ? load.leftHand : std::string(items::kNoneId);
}

}  // namespace

void Inventory::CreateEquipItem() {
  open_item_card(worn_card_row(card_.item_type), item_card_look().remove, Label::kRemove,
                 &Inventory::Item_remove, "Inventory.Item_remove", &Inventory::sell_worn);
}

void Inventory::Item_remove(Card& card) {
  if (!close_card(card)) return;
  const int slot = worn_slot(card_);
  if (slot < 0) return;
  const std::string left = along_with(slot, load_);
  const int coming_back = is_worn(left) ? 2 : 1;
  if (has_bag_ + coming_back > kBagCells) {
    show_message(Message::kBagFull);
    return;
  }
  take_off(slot);
  if (is_worn(left)) take_off(items::kShieldSlot);
  // The right-hand weapon goes in first; each item added frees one placeholder after it.
  int added = add_by_number(card_.item_number) ? 1 : 0;
  if (is_worn(left) && Add(left)) ++added;
  for (int i = 0; i < added; ++i) Destroy_empty();
  Sort();
}

void Inventory::sell_worn(Card& card) {
  if (!close_card(card)) return;
  const int slot = sale_slot(card_, load_);
  if (slot < 0) return;
  const std::string left = along_with(slot, load_);
  // Only a left-hand item coming back needs room; the sold item never enters the bag.
  if (is_worn(left) && has_bag_ >= kBagCells) {
    show_message(Message::kBagFull);
    return;
  }
  take_off(slot);
  if (is_worn(left)) {
    take_off(items::kShieldSlot);
    if (Add(left)) Destroy_empty();
  }
  load_.money = state::sat_add(load_.money, card_.item_price);
  Sort();
}

// The worn key says the hand, which matters when the quest dagger is in both.
int worn_slot(const CardFields& card) {
  if (const items::WornKey* key = items::find_worn_key(card.item_load);
      key != nullptr && key->slot_word == card.item_type) {
    return key->slot;
  }
  for (const items::WornKey& key : items::worn_keys()) {
    if (key.slot_word == card.item_type) return key.slot;
  }
  return -1;
}

int sale_slot(const CardFields& card, const state::Load& load) {
  const int slot = worn_slot(card);
  const items::Slot* where = items::slot(slot);
  if (where == nullptr || where->field == nullptr) return -1;
  // The quest weapons have no price: they are never sold.
  const items::Item* sold = items::find(load.*where->field);
  if (sold == nullptr || !sold->price) return -1;
  return slot;
}

void Inventory::take_off(int index) {
  const items::Slot* slot = items::slot(index);
  if (slot == nullptr || slot->field == nullptr) return;
  const std::string id = load_.*slot->field;
  if (auto it = std::ranges::find(load_.equip, id); it != load_.equip.end()) load_.equip.erase(it);

  const items::Item* item = items::find(id);
  const bool defense =
      item != nullptr ? items::worn_stat(*item) == items::Stat::kDefense : index >= items::kHelmetSlot;
  state::Tracked<int32_t>& total = defense ? load_.stat_armor : load_.stat_weapon;
  total = state::sat_sub(total, stat_entry(index));

  const auto at = static_cast<std::size_t>(index);
  if (at < equip_.size()) context_.scene.destroy(*equip_[at]);
  Equip_empty(index);
}

}  // namespace wq::inventory
