#include <algorithm>
#include <memory>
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
  const ItemCardRow& row = worn_card_row(card_.item_type);
  const ItemCardLook& look = item_card_look();
  auto card = std::make_shared<Card>(build_item_card(card_parent(), wiring_, card_, row));
  card->backdrop->button->add_listener([this, card] { close_card(*card); }, "Inventory.Item_close");
  if (row.action_y) {
    engine::Node& button =
        add_card_button(*card, wiring_, look.remove, *row.action_y, label_text(Label::kRemove), load_.lang);
    button.button->add_listener([this, card] { Item_remove(*card); }, "Inventory.Item_remove");
  }
  if (row.sell_y) {
    engine::Node& button =
        add_card_button(*card, wiring_, look.sell, *row.sell_y, label_text(Label::kSell), load_.lang);
    button.button->add_listener([this, card] { sell_worn(*card); }, "Inventory.Item_delete");
  }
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
