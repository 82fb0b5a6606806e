#pragma once

// The ten equipment slots and the 62 worn keys: what the equip and empty-slot operations of each slot
// and each key need to know.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "state/load.h"

namespace wq::items {

inline constexpr int kSlotCount = 10;
inline constexpr int kWeaponSlot = 0;  // the right hand
inline constexpr int kShieldSlot = 1;  // the left hand: a shield or a second dagger
inline constexpr int kHelmetSlot = 2;
inline constexpr int kBracersSlot = 6;
// Emptying a slot never puts "none" anywhere else than these record fields.
inline constexpr std::string_view kNoneId = "none";

struct Slot {
  int index = 0;
  // The operation that empties it is Equip_empty_ followed by this word.
  std::string_view name;
  // The record field naming the item worn there; none for cloak, ring and amulet, which stay empty.
  state::Tracked<std::string> state::Load::*field = nullptr;
  // Centre of its icon on the equipment panel.
  engine::Vec2 position;
  std::string_view empty_icon;
  // The weapon slot also forgets the weapon kind when it is emptied.
  bool clears_weapon_kind = false;
  // Emptying it may leave the hero with no class of gear at all.
  bool may_reset_class = false;
};

// A worn key names an equip operation and the icon it makes: the item id, with "R" or "L" appended for
// the hand of a dagger.
struct WornKey {
  std::string_view key;
  std::string_view id;
  int slot = 0;
  // What wearing it writes into `type_weapon`; none for shields and armour, which leave it alone.
  std::optional<std::string_view> weapon_kind;
  // What a worn selection writes into `item_type`: it tells the worn card the slot and its layout.
  std::string_view slot_word;
};

// In slot-index order (slots_table.cpp).
std::span<const Slot> slots();
// Right hand first, then left hand, then the armour slots (worn_keys_table.cpp).
std::span<const WornKey> worn_keys();

// nullptr for an index outside 0..9.
const Slot* slot(int index);
// nullptr for a string that is no worn key ("knife00" is none: a dagger is worn in a hand).
const WornKey* find_worn_key(std::string_view key);

}  // namespace wq::items
