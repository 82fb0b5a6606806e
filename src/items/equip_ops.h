#pragma once

// The record's side of putting an item on the hero and of emptying a slot; the icons are the
// inventory's.

#include <cstdint>

#include "items/worn_keys.h"
#include "state/load.h"

namespace wq::items {

// Lists the plain id as worn, sets the weapon kind and the class the item brings, names it in its slot
// field, and records its value both in the slot's stat entry and in the total it counts towards.
void wear(state::Load& load, const WornKey& key, int32_t& stat_entry);

// Marks the slot empty. Its stat entry, the totals and the worn list are the caller's to mend.
void clear_slot(state::Load& load, const Slot& slot);

}  // namespace wq::items
