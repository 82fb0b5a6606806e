/*
 * Appends the item's id to the saved bag list and keeps the two trophy counters in step.
 */
#include "items/bag_add.h"

#include "state/arith.h"

namespace wq::items {

void record_add(state::Load& load, const Item& item) {
  load.item.emplace_back(item.id);
  if (item.id == "subject00") load.subject00 = state::sat_add(load.subject00, 1);
  if (item.id == "subject01") load.subject01 = state::sat_add(load.subject01, 1);
}

}  // namespace wq::items
