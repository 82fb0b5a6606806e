#include <algorithm>
#include <string>

#include "inventory/inventory.h"
#include "inventory/orders.h"
#include "state/log_sample.h"

namespace wq::inventory {
namespace {

constexpr int32_t kBareHandAttack = 10;
constexpr const char* kRewardHandlers[] = {"Inventory.Handler_quest0", "Inventory.Handler_quest1"};

bool take(std::vector<std::string>& saved, std::string_view id) {
  const auto it = std::ranges::find(saved, id);
  if (it == saved.end()) return false;
  saved.erase(it);
  return true;
}

// The entry of a chain that puts on the named id, if any.
template <class T, class KeyOf>
const T* named_in(std::span<const T> chain, std::string_view named, KeyOf key_of) {
  if (named.empty()) return nullptr;
  for (const T& entry : chain) {
    const items::WornKey* key = items::find_worn_key(key_of(entry));
    if (key != nullptr && key->id == named) return &entry;
  }
  return nullptr;
}

}  // namespace

// Runs once, before the scene's first frame and so before its first save.
void Inventory::start() {
  has_bag_ = 0;
  empty_bag_ = kBagCells;
  eq_ = false;
  start_eq_ = false;
  card_.set = items::kNoneId;
  // The System board's claim buttons: bound ahead of the board's own listeners, so a claim is paid
  // before its card closes.
  for (std::size_t i = 0; i < wiring_.button_reward.size(); ++i) {
    if (engine::Node* button = wiring_.button_reward[i]) context_.scene.bind(*button, kRewardHandlers[i]);
  }
  // The add and equip operations count these up again from what the save holds.
  load_.subject00 = 0;
  load_.subject01 = 0;
  load_.stat_weapon = kBareHandAttack;
  load_.stat_armor = 0;
  load_.stat_equip = 0;
  CreateEquip();
}

// One operation per slot, in slot order, so that each icon lands at its slot's index.
void Inventory::CreateEquip() {
  // The hands the record names come first, so that two one-handed weapons come back each in the hand
  // it was worn in; the fixed chains decide the rest. Copied: putting an item on writes these fields.
  const std::string right_named = load_.rightHand;
  const std::string left_named = load_.leftHand;
  const auto chain = right_hand_chain();
  const RightHand* right = named_in(chain, right_named, [](const RightHand& hand) { return hand.worn_key; });
  if (right != nullptr && !take_worn(right->worn_key)) right = nullptr;
  for (const RightHand& candidate : chain) {
    if (right != nullptr) break;
    if (take_worn(candidate.worn_key)) right = &candidate;
  }
  if (right == nullptr) Equip_empty(items::kWeaponSlot);
  const LeftHand left = right == nullptr ? LeftHand::kNothing : right->left;
  if (!take_worn_first(left_hand_chain(left), left_named)) Equip_empty(items::kShieldSlot);

  for (int slot = items::kHelmetSlot; slot <= items::kBracersSlot; ++slot) {
    if (!take_worn_first(armour_chain(slot), {})) Equip_empty(slot);
  }
  for (int slot = items::kBracersSlot + 1; slot < items::kSlotCount; ++slot) Equip_empty(slot);
  start_eq_ = true;
  CreateInventory();
}

// The saved bag comes back sorted by the fixed order, each id as often as it was saved.
void Inventory::CreateInventory() {
  const auto order = bag_restore_order();
  bool overflow = false;
  for (auto id = order.begin(); id != order.end();) {
    if (std::ranges::find(load_.sv->item, *id) == load_.sv->item.end()) {
      ++id;
      continue;
    }
    // An edited file may hold more than the bag can show; the rest is dropped.
    if (has_bag_ >= kBagCells) {
      overflow = true;
      break;
    }
    take(load_.sv.edit().item, *id);
    Add(*id);
    id = order.begin();
  }
  while (empty_bag_ > 0 && item_.size() < kBagCells) Add_empty();
  log_not_restored(overflow);
  Sort();
}

bool Inventory::take_worn(std::string_view worn_key) {
  const items::WornKey* key = items::find_worn_key(worn_key);
  if (key == nullptr || !take(load_.sv.edit().equip, key->id)) return false;
  put_on(*key);
  return true;
}

bool Inventory::take_worn_first(std::span<const std::string_view> chain, std::string_view named) {
  const std::string_view* first = named_in(chain, named, [](std::string_view key) { return key; });
  if (first != nullptr && take_worn(*first)) return true;
  return std::ranges::any_of(chain, [this](std::string_view key) { return take_worn(key); });
}

// What the save held that no slot or cell took is gone from the next file written, so the file as it
// was is copied first.
void Inventory::log_not_restored(bool bag_overflowed) {
  const std::vector<std::string>& worn = load_.sv->equip;
  const std::vector<std::string>& bag = load_.sv->item;
  if (worn.empty() && bag.empty()) return;
  engine::Log& log = context_.engine.log();
  if (!worn.empty())
    log.info("save file: \"equip\" ids not restored (" + state::sample(worn.size(), worn) + ")");
  if (!bag.empty()) {
    const std::string text = "\"item\" ids not restored (" + state::sample(bag.size(), bag) + ")";
    if (bag_overflowed) {
      log.error("save file: the saved bag holds more than 16 items; " + text);
    } else {
      log.info("save file: " + text);
    }
  }
  load_.file.keep_copy();
}

}  // namespace wq::inventory
