#pragma once

// The fixed orders in which the inventory takes ids: rebuilding the equipment and the bag from the save,
// and handing loot over (orders_table.cpp).

#include <span>
#include <string_view>

namespace wq::inventory {

// What the left hand may hold beside a right-hand weapon when the equipment is rebuilt.
enum class LeftHand { kShield, kDagger, kNothing };

struct RightHand {
  std::string_view worn_key;
  LeftHand left;
};

std::span<const RightHand> right_hand_chain();
// Worn keys tried for the left hand; empty for kNothing.
std::span<const std::string_view> left_hand_chain(LeftHand left);
// Worn keys tried for one of the armour slots 2 to 6; empty for any other slot.
std::span<const std::string_view> armour_chain(int slot);
// All 68 ids, in the order the saved bag is rebuilt.
std::span<const std::string_view> bag_restore_order();
// The 53 ids the loot hand-over knows, in the order it hands them over.
std::span<const std::string_view> loot_order();

}  // namespace wq::inventory
