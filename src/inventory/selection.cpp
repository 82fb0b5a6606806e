#include <string>

#include "inventory/inventory.h"

namespace wq::inventory {

// A field the item lacks keeps what the previous selection wrote; the cards read such a field only for
// items that have it.
void Inventory::select_bag_item(const items::Item& item, engine::Node* icon) {
  if (item.equipment_class) card_.set = *item.equipment_class;
  card_.item_number = item.number;
  if (item.price) card_.item_price = *item.price;
  // The bag knows no hands: a dagger is its plain id here.
  card_.item_load = item.id;
  card_.item_object = icon;
  if (auto name = items::name(item, load_.lang)) card_.item_name = std::move(*name);
  if (auto text = items::description(item, load_.lang)) card_.item_descript = std::move(*text);
  if (item.required) {
    card_.item_lvl = item.required->level;
    card_.item_power = item.required->strength;
    card_.item_agility = item.required->agility;
  }
  card_.item_type = item.flags;
  if (item.kind) card_.item_subtype = *item.kind;
  CreateItem();
}

void Inventory::select_worn_item(const items::WornKey& key, engine::Node* icon) {
  const items::Item* item = items::find(key.id);
  if (item == nullptr) return;
  card_.item_number = item->number;
  if (item->price) card_.item_price = *item->price;
  card_.item_load = key.key;
  card_.item_object = icon;
  if (auto name = items::name(*item, load_.lang)) card_.item_name = std::move(*name);
  if (auto text = items::description(*item, load_.lang)) card_.item_descript = std::move(*text);
  card_.item_type = key.slot_word;
  CreateEquipItem();
}

}  // namespace wq::inventory
