#include "inventory/inventory.h"

namespace wq::inventory {

// The item cards are still to come.
void Inventory::CreateItem() {}
void Inventory::CreateEquipItem() {}
void Inventory::show_message(Message) {}
void Inventory::EquipItem() {}
void Inventory::AddItem() {}

}  // namespace wq::inventory
