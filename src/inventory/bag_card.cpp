#include <algorithm>

#include "inventory/card_layout.h"
#include "inventory/inventory.h"
#include "state/arith.h"

namespace wq::inventory {
namespace {

constexpr std::string_view kUseOrSell = "CanUseCanSell";
constexpr std::string_view kKey = "CanUseNoSell";
constexpr std::string_view kUseItem = "item";

// Use for what is spent, the use items and the dungeon key; Equip for what is worn.
Label action_label(const CardFields& fields) {
  const bool spent =
      fields.item_type == kKey || (fields.item_type == kUseOrSell && fields.item_subtype == kUseItem);
  return spent ? Label::kUse : Label::kEquip;
}

// The counter is what the System board shows, the icons what a hand-in takes away.
void forget_trophy(std::vector<engine::Node*>& icons, engine::Node* icon, state::Tracked<int32_t>& counter) {
  if (auto it = std::ranges::find(icons, icon); it != icons.end()) icons.erase(it);
  counter = state::sat_sub(counter, 1);
}

}  // namespace

void Inventory::CreateItem() {
  open_item_card(bag_card_row(card_.item_type), item_card_look().use_equip, action_label(card_),
                 &Inventory::Item_equip, "Inventory.Item_equip", &Inventory::sell_from_bag);
}

// The selection of the pressed icon has just written what this reads, so it sells exactly that icon.
void Inventory::sell_from_bag(Card& card) {
  if (!close_card(card)) return;
  if (card_.item_load == "subject00") forget_trophy(quest_item_obj_, card_.item_object, load_.subject00);
  if (card_.item_load == "subject01") forget_trophy(quest_item_obj2_, card_.item_object, load_.subject01);
  take_out_of_bag(card_.item_object, card_.item_load);
  load_.money = state::sat_add(load_.money, card_.item_price);
  Sort();
}

}  // namespace wq::inventory
