#include "inventory/inventory.h"

namespace wq::inventory {

// The equip and use rules are still to come.
void Inventory::Item_equip(Card& card) { close_card(card); }

}  // namespace wq::inventory
