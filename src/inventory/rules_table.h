#pragma once

// What the equip and use rules and the point buttons look up (rules_table.cpp).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "inventory/card_messages.h"
#include "state/load.h"

namespace wq::inventory {

// How a piece of gear finds its slot cell.
enum class SlotTest {
  kFree,    // the slot field must read "none"
  kDagger,  // the right hand, else the left hand beside a dagger
  kShield,  // the left hand, beside a sword or mace that is not the quest sword
};

struct GearRule {
  std::string_view subtype;
  // Shields go with any class of gear.
  bool class_rule = true;
  SlotTest test = SlotTest::kFree;
  int cell = 0;
  // The field kFree tests.
  state::Tracked<std::string> state::Load::*field = nullptr;
  // The refusal when the slot is taken.
  Message taken = Message::kWeaponWorn;
};

// The rule of a bag card's kind: "CanUseCanSell" with a gear subtype, or one of the two quest weapons;
// nullptr for anything else.
const GearRule* gear_rule(std::string_view item_type, std::string_view item_subtype);

enum class Effect { kHeal, kSuit, kScroll, kChest };

struct UseEffect {
  std::string_view id;
  Effect effect = Effect::kHeal;
  // Of `health` for a potion, of `exp` for the scroll.
  int32_t percent = 0;
};

// nullptr for an id that is no use item.
const UseEffect* use_effect(std::string_view id);

struct PointBonus {
  state::Tracked<int32_t> state::Load::*field = nullptr;
  int32_t amount = 0;
};

// What one free point buys on one button.
struct PointRule {
  std::string_view handler;
  std::string_view characteristic;
  state::Tracked<int32_t> state::Load::*field = nullptr;
  std::array<PointBonus, 2> bonus{};
};

std::span<const PointRule> point_rules();
// nullptr for a name that is none of "power", "agility", "intellect", "stamina".
const PointRule* point_rule(std::string_view characteristic);

}  // namespace wq::inventory
