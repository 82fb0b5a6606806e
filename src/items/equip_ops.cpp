/*
 * Puts a worn item into the hero's record and empties a slot again, after looking up the key's
 * item and slot in the constant tables.
 */
#include "items/equip_ops.h"

#include "items/catalogue.h"
#include "state/arith.h"

namespace wq::items {

const Slot* slot(int index) {
  if (index < 0 || index >= kSlotCount) return nullptr;
  return &slots()[static_cast<std::size_t>(index)];
}

const WornKey* find_worn_key(std::string_view key) {
  for (const WornKey& worn : worn_keys())
    if (worn.key == key) return &worn;
  return nullptr;
}

void wear(state::Load& load, const WornKey& key, int32_t& stat_entry) {
  const Item* item = find(key.id);
  const Slot* where = slot(key.slot);
  // Tested before the first write, so a key that fails leaves the record untouched.
  if (item == nullptr || where == nullptr || where->field == nullptr) return;

  load.equip.emplace_back(key.id);
  if (key.weapon_kind) load.type_weapon = *key.weapon_kind;
  // A shield has no class: it may go with any.
  if (item->equipment_class) load.type_set = *item->equipment_class;
  load.*where->field = key.id;

  const int32_t value = item->value.value_or(0);
  // The entry is overwritten while the total adds up: wearing sword00 twice leaves 65 in the entry
  // but counts 130 towards the total.
  stat_entry = value;
  state::Tracked<int32_t>& total = worn_stat(*item) == Stat::kDefense ? load.stat_armor : load.stat_weapon;
  total = state::sat_add(total, value);
}

void clear_slot(state::Load& load, const Slot& slot) {
  if (slot.clears_weapon_kind) load.type_weapon = kNoneId;
  if (slot.field != nullptr) load.*slot.field = kNoneId;
}

}  // namespace wq::items
