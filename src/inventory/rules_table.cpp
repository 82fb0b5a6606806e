/*
 * Answers what a card, an item id or a point button does by looking it up in constant tables.
 * Nothing here changes the record: rows name its fields through member pointers, and the inventory
 * applies them to its own `Load`. Returned pointers stay valid for the whole run, and nullptr
 * means no rule applies.
 */
#include "inventory/rules_table.h"

#include <algorithm>

namespace wq::inventory {
namespace {

using state::Load;

// Tested in this order; maces carry "sword" and the set shields "shield".
constexpr GearRule kGearRules[] = {
    {"sword", true, SlotTest::kFree, 0, &Load::rightHand, Message::kWeaponWorn},
    {"knife", true, SlotTest::kDagger, 0, &Load::rightHand, Message::kWeaponWorn},
    {"axe", true, SlotTest::kFree, 0, &Load::rightHand, Message::kWeaponWorn},
    {"shield", false, SlotTest::kShield, 1, &Load::leftHand, Message::kShieldWorn},
    {"helmet", true, SlotTest::kFree, 2, &Load::helmet, Message::kHelmetWorn},
    {"armor", true, SlotTest::kFree, 3, &Load::armor, Message::kArmorWorn},
    {"leggings", true, SlotTest::kFree, 4, &Load::leggings, Message::kLeggingsWorn},
    {"boots", true, SlotTest::kFree, 5, &Load::boots, Message::kBootsWorn},
    {"bracers", true, SlotTest::kFree, 6, &Load::bracers, Message::kBracersWorn},
};

struct QuestWeapon {
  std::string_view item_type;
  std::string_view as_subtype;
};

// These item types name a single weapon each, so they borrow the rule of an ordinary subtype:
// "knife_quessath" gets the dagger test of "knife".
constexpr QuestWeapon kQuestWeapons[] = {
    {"sword_halvik", "sword"},
    {"knife_quessath", "knife"},
};

constexpr std::string_view kGearCard = "CanUseCanSell";

// The percentage is 0 where the effect takes no amount. With `exp` at 300, "scroll00" adds 150.
constexpr UseEffect kUseEffects[] = {
    {"health00", Effect::kHeal, 20},   {"health01", Effect::kHeal, 40}, {"suit00", Effect::kSuit, 0},
    {"scroll00", Effect::kScroll, 50}, {"chest00", Effect::kChest, 0},  {"chest01", Effect::kChest, 0},
};

// One point in power also adds 5 to `stat_attack` and 1 to `stat_defense`. Unfilled bonus entries
// keep a null field, which the spender must skip.
constexpr PointRule kPointRules[] = {
    {"Handler_power", "power", &Load::power, {{{&Load::stat_attack, 5}, {&Load::stat_defense, 1}}}},
    {"Handler_agility", "agility", &Load::agility, {}},
    {"Handler_intellect", "intellect", &Load::intellect, {}},
    {"Handler_health", "stamina", &Load::stamina, {{{&Load::stat_health, 50}, {}}}},
};

const GearRule* rule_of(std::string_view subtype) {
  const auto it = std::ranges::find(kGearRules, subtype, &GearRule::subtype);
  return it == std::end(kGearRules) ? nullptr : &*it;
}

}  // namespace

// The subtype counts only for the gear card. A quest weapon has no kind, so its card may still
// carry the previous selection's subtype.
const GearRule* gear_rule(std::string_view item_type, std::string_view item_subtype) {
  if (item_type == kGearCard) return rule_of(item_subtype);
  const auto it = std::ranges::find(kQuestWeapons, item_type, &QuestWeapon::item_type);
  return it == std::end(kQuestWeapons) ? nullptr : rule_of(it->as_subtype);
}

const UseEffect* use_effect(std::string_view id) {
  const auto it = std::ranges::find(kUseEffects, id, &UseEffect::id);
  return it == std::end(kUseEffects) ? nullptr : &*it;
}

std::span<const PointRule> point_rules() { return kPointRules; }

// Searches by characteristic, not handler: "Handler_health" goes with "stamina".
const PointRule* point_rule(std::string_view characteristic) {
  const auto it = std::ranges::find(kPointRules, characteristic, &PointRule::characteristic);
  return it == std::end(kPointRules) ? nullptr : &*it;
}

}  // namespace wq::inventory
