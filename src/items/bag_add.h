#pragma once

// The record's side of putting an item into the bag; the icon and the cells are the inventory's.

#include "items/catalogue.h"
#include "state/load.h"

namespace wq::items {

// The id joins the bag list; a quest trophy is also counted, as the System board shows the count.
void record_add(state::Load& load, const Item& item);

}  // namespace wq::items
