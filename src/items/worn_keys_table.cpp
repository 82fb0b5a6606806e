/*
 * Maps each worn key to the item it stands for, the slot it goes in and the words that wearing or
 * selecting it writes to the record. A dagger has two rows with one item id, since it fits either
 * hand: knife00R goes to slot 0 and knife00L to slot 1, both for knife00. find_worn_key searches
 * the rows by key, and wear() then follows the id to the catalogue and the slot number to the slot
 * table, so both must exist there.
 */
#include <iterator>
#include <optional>

#include "items/worn_keys.h"

namespace wq::items {
namespace {

// Used for the weapon kind of shields and armour, so that putting on shield00 beside a sword
// leaves the kind as sword; a left-hand dagger does write knife.
constexpr std::nullopt_t kNone = std::nullopt;

// key, item id, slot, weapon kind, slot word.
constexpr WornKey kWornKeys[] = {
    {"sword00", "sword00", 0, "sword", "weapon"},
    {"sword01", "sword01", 0, "sword", "weapon"},
    {"sword02", "sword02", 0, "sword", "weapon"},
    {"goblin00", "goblin00", 0, "sword", "weapon"},
    {"chitin00", "chitin00", 0, "sword", "weapon"},
    {"subject03", "subject03", 0, "sword", "sword_halvik"},
    {"axe00", "axe00", 0, "axe", "weapon"},
    {"axe01", "axe01", 0, "axe", "weapon"},
    {"axe02", "axe02", 0, "axe", "weapon"},
    {"knife00R", "knife00", 0, "knife", "weapon"},
    {"knife01R", "knife01", 0, "knife", "weapon"},
    {"knife02R", "knife02", 0, "knife", "weapon"},
    {"subject04R", "subject04", 0, "knife", "knife_quessath"},

    {"knife00L", "knife00", 1, "knife", "weapon2"},
    {"knife01L", "knife01", 1, "knife", "weapon2"},
    {"knife02L", "knife02", 1, "knife", "weapon2"},
    {"subject04L", "subject04", 1, "knife", "knife_quessath"},
    {"shield00", "shield00", 1, kNone, "shield"},
    {"shield01", "shield01", 1, kNone, "shield"},
    {"shield02", "shield02", 1, kNone, "shield"},
    {"goblin01", "goblin01", 1, kNone, "shield"},
    {"chitin01", "chitin01", 1, kNone, "shield"},

    {"helmet00", "helmet00", 2, kNone, "helmet"},
    {"helmet01", "helmet01", 2, kNone, "helmet"},
    {"helmet02", "helmet02", 2, kNone, "helmet"},
    {"helmet10", "helmet10", 2, kNone, "helmet"},
    {"helmet11", "helmet11", 2, kNone, "helmet"},
    {"helmet12", "helmet12", 2, kNone, "helmet"},
    {"goblin02", "goblin02", 2, kNone, "helmet"},
    {"chitin02", "chitin02", 2, kNone, "helmet"},

    {"armor00", "armor00", 3, kNone, "armor"},
    {"armor01", "armor01", 3, kNone, "armor"},
    {"armor02", "armor02", 3, kNone, "armor"},
    {"armor10", "armor10", 3, kNone, "armor"},
    {"armor11", "armor11", 3, kNone, "armor"},
    {"armor12", "armor12", 3, kNone, "armor"},
    {"goblin03", "goblin03", 3, kNone, "armor"},
    {"chitin03", "chitin03", 3, kNone, "armor"},

    {"leggings00", "leggings00", 4, kNone, "leggings"},
    {"leggings01", "leggings01", 4, kNone, "leggings"},
    {"leggings02", "leggings02", 4, kNone, "leggings"},
    {"leggings10", "leggings10", 4, kNone, "leggings"},
    {"leggings11", "leggings11", 4, kNone, "leggings"},
    {"leggings12", "leggings12", 4, kNone, "leggings"},
    {"goblin04", "goblin04", 4, kNone, "leggings"},
    {"chitin04", "chitin04", 4, kNone, "leggings"},

    {"boots00", "boots00", 5, kNone, "boots"},
    {"boots01", "boots01", 5, kNone, "boots"},
    {"boots02", "boots02", 5, kNone, "boots"},
    {"boots10", "boots10", 5, kNone, "boots"},
    {"boots11", "boots11", 5, kNone, "boots"},
    {"boots12", "boots12", 5, kNone, "boots"},
    {"goblin05", "goblin05", 5, kNone, "boots"},
    {"chitin05", "chitin05", 5, kNone, "boots"},

    {"bracers00", "bracers00", 6, kNone, "bracers"},
    {"bracers01", "bracers01", 6, kNone, "bracers"},
    {"bracers02", "bracers02", 6, kNone, "bracers"},
    {"bracers10", "bracers10", 6, kNone, "bracers"},
    {"bracers11", "bracers11", 6, kNone, "bracers"},
    {"bracers12", "bracers12", 6, kNone, "bracers"},
    {"goblin06", "goblin06", 6, kNone, "bracers"},
    {"chitin06", "chitin06", 6, kNone, "bracers"},
};

// The 58 wearable items give 62 keys, because the three knives and subject04 have a row for each
// hand: 13 rows for the right hand, 9 for the left and 40 for the five armour slots. A new
// wearable item changes this number as well as the catalogue's count.
static_assert(std::size(kWornKeys) == 62);

}  // namespace

std::span<const WornKey> worn_keys() { return kWornKeys; }

}  // namespace wq::items
