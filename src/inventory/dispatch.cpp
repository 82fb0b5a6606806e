#include <algorithm>
#include <string>

#include "inventory/inventory.h"

namespace wq::inventory {
namespace {

// Neither the trophies nor the dungeon key are ever worn, so nothing takes them off into the bag.
constexpr std::string_view kNeverTakenOff[] = {"subject00", "subject01", "subject02"};

}  // namespace

void Inventory::EquipItem(int32_t number) {
  const items::Item* item = items::by_number(number);
  if (item == nullptr || !items::is_wearable(*item)) return;
  const items::WornKey* key = items::find_worn_key(item->id);
  // A dagger goes to the right hand while it is free, else to the left.
  if (key == nullptr) {
    const char hand = load_.rightHand == items::kNoneId ? 'R' : 'L';
    key = items::find_worn_key(std::string(item->id) + hand);
  }
  if (key != nullptr) put_on(*key);
}

bool Inventory::add_by_number(int32_t number) {
  const items::Item* item = items::by_number(number);
  if (item == nullptr || std::ranges::find(kNeverTakenOff, item->id) != std::end(kNeverTakenOff))
    return false;
  return put_in_bag(*item);
}

}  // namespace wq::inventory
