/*
 * Holds the fixed id sequences as constant arrays and hands them out as spans that stay valid for
 * the whole run. A position is a priority: a search that stops at the first match, as the one in
 * Loot does, takes the earlier id. Each right-hand row also names the kind of left-hand chain that
 * may follow it, while armour chains are chosen by slot number.
 */
#include <iterator>

#include "inventory/orders.h"

namespace wq::inventory {
namespace {

using Key = std::string_view;

// These are worn keys, not item ids. A dagger's key ends in its hand, so knife00 stands here as
// knife00R and among the left daggers as knife00L.
constexpr RightHand kRightHand[] = {
    // A sword or mace may have a shield beside it.
    {"sword00", LeftHand::kShield},
    {"sword01", LeftHand::kShield},
    {"sword02", LeftHand::kShield},
    {"goblin00", LeftHand::kShield},
    {"chitin00", LeftHand::kShield},
    // A dagger may have a second dagger.
    {"knife00R", LeftHand::kDagger},
    {"knife01R", LeftHand::kDagger},
    {"knife02R", LeftHand::kDagger},
    // An axe and the quest sword take both hands.
    {"axe00", LeftHand::kNothing},
    {"axe01", LeftHand::kNothing},
    {"axe02", LeftHand::kNothing},
    {"subject03", LeftHand::kNothing},
    {"subject04R", LeftHand::kDagger},
};

// In the goblin and chitin sets the number equals the slot: chitin00 is in the right-hand chain,
// chitin01 is a shield, and chitin04 belongs to slot 4, the leggings.
constexpr Key kShields[] = {"shield00", "shield01", "shield02", "goblin01", "chitin01"};
constexpr Key kLeftDaggers[] = {"knife00L", "knife01L", "knife02L", "subject04L"};

constexpr Key kHelmets[] = {"helmet00", "helmet01", "helmet02", "helmet10",
                            "helmet11", "helmet12", "goblin02", "chitin02"};
constexpr Key kArmors[] = {"armor00", "armor01", "armor02",  "armor10",
                           "armor11", "armor12", "goblin03", "chitin03"};
constexpr Key kLeggings[] = {"leggings00", "leggings01", "leggings02", "leggings10",
                             "leggings11", "leggings12", "goblin04",   "chitin04"};
constexpr Key kBoots[] = {"boots00", "boots01", "boots02",  "boots10",
                          "boots11", "boots12", "goblin05", "chitin05"};
constexpr Key kBracers[] = {"bracers00", "bracers01", "bracers02", "bracers10",
                            "bracers11", "bracers12", "goblin06",  "chitin06"};

// Item ids, so a dagger appears once and without a hand letter.
constexpr Key kBagOrder[] = {
    "sword00",    "sword01",  "sword02",   "knife00",   "knife01",   "knife02",    "axe00",      "axe01",
    "axe02",      "shield00", "shield01",  "shield02",  "health00",  "health01",   "suit00",     "scroll00",
    "chest00",    "chest01",  "subject00", "subject01", "subject02", "subject03",  "subject04",  "subject05",
    "helmet00",   "helmet01", "helmet02",  "armor00",   "armor01",   "armor02",    "leggings00", "leggings01",
    "leggings02", "boots00",  "boots01",   "boots02",   "bracers00", "bracers01",  "bracers02",  "helmet10",
    "helmet11",   "helmet12", "armor10",   "armor11",   "armor12",   "leggings10", "leggings11", "leggings12",
    "boots10",    "boots11",  "boots12",   "bracers10", "bracers11", "bracers12",  "goblin00",   "goblin01",
    "goblin02",   "goblin03", "goblin04",  "goblin05",  "goblin06",  "chitin00",   "chitin01",   "chitin02",
    "chitin03",   "chitin04", "chitin05",  "chitin06",
};
// Catches a dropped or added id, but not a misspelt or repeated one: a second axe01 in place of
// axe02 still counts 68.
static_assert(std::size(kBagOrder) == 68);

// The order matters when room is short. With one free cell and both sword00 and scroll00 pending,
// scroll00 goes in and sword00 waits. Loot does not find an id that is absent here, such as
// sword02, and leaves it in the pending list.
constexpr Key kLootOrder[] = {
    "health00",  "health01",  "scroll00",   "chest00",    "chest01",  "subject00",  "subject01",
    "subject02", "subject03", "subject04",  "subject05",  "goblin00", "goblin01",   "goblin02",
    "goblin03",  "goblin04",  "goblin05",   "goblin06",   "chitin00", "chitin01",   "chitin02",
    "chitin03",  "chitin04",  "chitin05",   "chitin06",   "sword00",  "sword01",    "shield00",
    "shield01",  "knife00",   "knife01",    "axe00",      "axe01",    "helmet00",   "helmet01",
    "armor00",   "armor01",   "leggings00", "leggings01", "boots00",  "boots01",    "bracers00",
    "bracers01", "helmet10",  "helmet11",   "armor10",    "armor11",  "leggings10", "leggings11",
    "boots10",   "boots11",   "bracers10",  "bracers11",
};
static_assert(std::size(kLootOrder) == 53);

}  // namespace

std::span<const RightHand> right_hand_chain() { return kRightHand; }

// Without a default label, a compiler can warn when a new LeftHand value has no case.
std::span<const std::string_view> left_hand_chain(LeftHand left) {
  switch (left) {
    case LeftHand::kShield:
      return kShields;
    case LeftHand::kDagger:
      return kLeftDaggers;
    case LeftHand::kNothing:
      break;
  }
  return {};
}

std::span<const std::string_view> armour_chain(int slot) {
  switch (slot) {
    case 2:
      return kHelmets;
    case 3:
      return kArmors;
    case 4:
      return kLeggings;
    case 5:
      return kBoots;
    case 6:
      return kBracers;
    // Slots 0 and 1 are the hands, which have their own chains, so they end here with an empty
    // span like any unknown slot.
    default:
      return {};
  }
}

std::span<const std::string_view> bag_restore_order() { return kBagOrder; }
std::span<const std::string_view> loot_order() { return kLootOrder; }

}  // namespace wq::inventory
