#include <algorithm>
#include <string>

#include "inventory/inventory.h"
#include "items/equip_ops.h"

namespace wq::inventory {
namespace {

constexpr engine::Vec2 kSlotIconSize{60, 60};

}  // namespace

bool Inventory::Equip(std::string_view worn_key) {
  const items::WornKey* key = items::find_worn_key(worn_key);
  if (key == nullptr) {
    context_.engine.log().error("no worn key '" + std::string(worn_key) + "' can be put on");
    return false;
  }
  put_on(*key);
  return true;
}

void Inventory::put_on(const items::WornKey& key) {
  const items::Item* item = items::find(key.id);
  const items::Slot* slot = items::slot(key.slot);
  if (item == nullptr || slot == nullptr) return;
  items::wear(load_, key, stat_entry(key.slot));

  engine::Node& icon = equip_panel()->add_child(std::string(key.key));
  const auto number = static_cast<std::size_t>(item->number);
  if (number < wiring_.sprite_item.size()) icon.set_picture(wiring_.sprite_item[number]);
  icon.set_size(kSlotIconSize);
  icon.set_position(slot->position);
  icon.button.emplace();
  icon.button->add_listener([this, &key, node = &icon] { select_worn_item(key, node); },
                            "Inventory.Select_worn_" + std::string(key.key));
  place_slot_icon(key.slot, icon);
}

void Inventory::Equip_empty(int index) {
  const items::Slot* slot = items::slot(index);
  if (slot == nullptr) return;
  items::clear_slot(load_, *slot);
  if (slot->may_reset_class) Handler_set();

  // Nothing is bound to an empty slot: pressing it does nothing.
  engine::Node& icon = equip_panel()->add_child(std::string(slot->empty_icon));
  const auto at = static_cast<std::size_t>(index);
  if (at < wiring_.sprite_equip.size()) icon.set_picture(wiring_.sprite_equip[at]);
  icon.set_size(kSlotIconSize);
  icon.set_position(slot->position);
  icon.button.emplace();
  place_slot_icon(index, icon);
}

// During the restore the slots are built in order; afterwards an icon replaces the one its slot had.
// An icon that leaves the list leaves the screen too, even where the caller already destroyed it.
void Inventory::place_slot_icon(int slot, engine::Node& icon) {
  const auto at = static_cast<std::size_t>(slot);
  if (start_eq_ && at < equip_.size()) {
    context_.scene.destroy(*equip_[at]);
    equip_[at] = &icon;
    return;
  }
  equip_.insert(equip_.begin() + static_cast<std::ptrdiff_t>(std::min(at, equip_.size())), &icon);
}

int32_t& Inventory::stat_entry(int slot) {
  if (slot <= items::kShieldSlot) return item_stat_weapon_[static_cast<std::size_t>(std::max(slot, 0))];
  const auto armour =
      std::min(static_cast<std::size_t>(slot - items::kHelmetSlot), item_stat_armor_.size() - 1);
  return item_stat_armor_[armour];
}

void Inventory::Handler_set() {
  // The left hand does not count: a shield alone has no class.
  for (const state::Tracked<std::string>* field :
       {&load_.rightHand, &load_.helmet, &load_.armor, &load_.leggings, &load_.boots, &load_.bracers}) {
    if (*field != items::kNoneId) return;
  }
  load_.type_set = items::kNoneId;
}

}  // namespace wq::inventory
