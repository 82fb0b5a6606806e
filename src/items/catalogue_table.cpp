/*
 * Holds the numbers of the 68 items as one constant array and hands it out as a read-only span, so
 * readers share these rows without a copy. A row is filled by position, and its last field, the
 * name, keeps its empty default because the texts are kept apart. Rows run in item-number order
 * with a gap at 59: up to 58 a row's position equals its number, from 60 on it is one less, so
 * subject00, number 60, sits at position 59. An item's number therefore can't be used directly as
 * an index.
 */
#include <iterator>
#include <optional>

#include "items/catalogue_rows.h"

namespace wq::items {
namespace {

using Req = Requirements;
// Stands for a value the item lacks and converts to an empty optional of whichever type the column
// has: text for kind and class, a number for value and price, a whole Requirements for the limits.
// It isn't the same as 0 or an empty word: shield00 has no class, so wearing it leaves the hero's
// class as it was. Kind and class are neighbours of one type, so swapping them still compiles:
// subject03 has no kind but the class medium, shield00 the reverse.
constexpr std::nullopt_t kNone = std::nullopt;

// id, number, kind, equipment class, value, level/strength/agility, price, flags.
constexpr Item kRows[] = {
    {"sword00", 0, "sword", "medium", 65, Req{1, 8, 7}, 400, "CanUseCanSell"},
    {"sword01", 1, "sword", "medium", 130, Req{5, 13, 11}, 1200, "CanUseCanSell"},
    {"sword02", 2, "sword", "medium", 195, Req{10, 21, 19}, 3600, "CanUseCanSell"},
    {"knife00", 3, "knife", "light", 30, Req{1, 6, 8}, 300, "CanUseCanSell"},
    {"knife01", 4, "knife", "light", 60, Req{5, 9, 21}, 1000, "CanUseCanSell"},
    {"knife02", 5, "knife", "light", 90, Req{10, 14, 36}, 3000, "CanUseCanSell"},
    {"axe00", 6, "axe", "heavy", 80, Req{1, 8, 6}, 500, "CanUseCanSell"},
    {"axe01", 7, "axe", "heavy", 160, Req{5, 21, 9}, 1600, "CanUseCanSell"},
    {"axe02", 8, "axe", "heavy", 240, Req{10, 36, 14}, 4800, "CanUseCanSell"},
    {"shield00", 9, "shield", kNone, 10, Req{1, 8, 7}, 300, "CanUseCanSell"},
    {"shield01", 10, "shield", kNone, 20, Req{5, 13, 11}, 1000, "CanUseCanSell"},
    {"shield02", 11, "shield", kNone, 30, Req{10, 21, 19}, 3000, "CanUseCanSell"},
    {"helmet00", 12, "helmet", "heavy", 10, Req{1, 7, 5}, 200, "CanUseCanSell"},
    {"helmet01", 13, "helmet", "heavy", 20, Req{5, 20, 8}, 800, "CanUseCanSell"},
    {"helmet02", 14, "helmet", "heavy", 30, Req{10, 35, 13}, 2400, "CanUseCanSell"},
    {"armor00", 15, "armor", "heavy", 20, Req{1, 8, 6}, 400, "CanUseCanSell"},
    {"armor01", 16, "armor", "heavy", 40, Req{5, 21, 9}, 1200, "CanUseCanSell"},
    {"armor02", 17, "armor", "heavy", 60, Req{10, 36, 14}, 3600, "CanUseCanSell"},
    {"leggings00", 18, "leggings", "heavy", 20, Req{1, 8, 6}, 300, "CanUseCanSell"},
    {"leggings01", 19, "leggings", "heavy", 40, Req{5, 21, 9}, 1000, "CanUseCanSell"},
    {"leggings02", 20, "leggings", "heavy", 60, Req{10, 36, 14}, 3000, "CanUseCanSell"},
    {"boots00", 21, "boots", "heavy", 10, Req{1, 7, 5}, 200, "CanUseCanSell"},
    {"boots01", 22, "boots", "heavy", 20, Req{5, 20, 8}, 800, "CanUseCanSell"},
    {"boots02", 23, "boots", "heavy", 30, Req{10, 35, 13}, 2400, "CanUseCanSell"},
    {"bracers00", 24, "bracers", "heavy", 10, Req{1, 6, 5}, 200, "CanUseCanSell"},
    {"bracers01", 25, "bracers", "heavy", 20, Req{5, 19, 8}, 600, "CanUseCanSell"},
    {"bracers02", 26, "bracers", "heavy", 30, Req{10, 34, 13}, 1800, "CanUseCanSell"},
    {"helmet10", 27, "helmet", "light", 5, Req{1, 5, 7}, 200, "CanUseCanSell"},
    {"helmet11", 28, "helmet", "light", 10, Req{5, 8, 20}, 600, "CanUseCanSell"},
    {"helmet12", 29, "helmet", "light", 15, Req{10, 13, 35}, 1800, "CanUseCanSell"},
    {"armor10", 30, "armor", "light", 10, Req{1, 6, 8}, 300, "CanUseCanSell"},
    {"armor11", 31, "armor", "light", 20, Req{5, 9, 21}, 1000, "CanUseCanSell"},
    {"armor12", 32, "armor", "light", 30, Req{10, 14, 36}, 3000, "CanUseCanSell"},
    {"leggings10", 33, "leggings", "light", 10, Req{1, 6, 8}, 200, "CanUseCanSell"},
    {"leggings11", 34, "leggings", "light", 20, Req{5, 9, 21}, 800, "CanUseCanSell"},
    {"leggings12", 35, "leggings", "light", 30, Req{10, 14, 36}, 2400, "CanUseCanSell"},
    {"boots10", 36, "boots", "light", 5, Req{1, 5, 7}, 200, "CanUseCanSell"},
    {"boots11", 37, "boots", "light", 10, Req{5, 8, 20}, 600, "CanUseCanSell"},
    {"boots12", 38, "boots", "light", 15, Req{10, 13, 35}, 1800, "CanUseCanSell"},
    {"bracers10", 39, "bracers", "light", 5, Req{1, 5, 6}, 100, "CanUseCanSell"},
    {"bracers11", 40, "bracers", "light", 10, Req{5, 8, 19}, 400, "CanUseCanSell"},
    {"bracers12", 41, "bracers", "light", 15, Req{10, 13, 34}, 1200, "CanUseCanSell"},
    {"health00", 42, "item", kNone, kNone, Req{1, 5, 5}, 100, "CanUseCanSell"},
    {"health01", 43, "item", kNone, kNone, Req{5, 5, 5}, 200, "CanUseCanSell"},
    {"suit00", 44, "item", kNone, kNone, Req{1, 5, 5}, 2500, "CanUseCanSell"},
    {"goblin00", 45, "sword", "medium", 50, Req{1, 7, 6}, 300, "CanUseCanSell"},
    {"goblin01", 46, "shield", kNone, 8, Req{1, 7, 6}, 200, "CanUseCanSell"},
    {"goblin02", 47, "helmet", "medium", 8, Req{1, 6, 5}, 200, "CanUseCanSell"},
    {"goblin03", 48, "armor", "medium", 15, Req{1, 7, 6}, 300, "CanUseCanSell"},
    {"goblin04", 49, "leggings", "medium", 15, Req{1, 7, 6}, 200, "CanUseCanSell"},
    {"goblin05", 50, "boots", "medium", 8, Req{1, 6, 5}, 200, "CanUseCanSell"},
    {"goblin06", 51, "bracers", "medium", 8, Req{1, 5, 5}, 100, "CanUseCanSell"},
    {"chitin00", 52, "sword", "medium", 100, Req{5, 12, 10}, 1000, "CanUseCanSell"},
    {"chitin01", 53, "shield", kNone, 16, Req{5, 12, 10}, 800, "CanUseCanSell"},
    {"chitin02", 54, "helmet", "medium", 16, Req{5, 11, 9}, 600, "CanUseCanSell"},
    {"chitin03", 55, "armor", "medium", 30, Req{5, 12, 10}, 1000, "CanUseCanSell"},
    {"chitin04", 56, "leggings", "medium", 30, Req{5, 12, 10}, 800, "CanUseCanSell"},
    {"chitin05", 57, "boots", "medium", 16, Req{5, 11, 9}, 600, "CanUseCanSell"},
    {"chitin06", 58, "bracers", "medium", 16, Req{5, 10, 9}, 400, "CanUseCanSell"},
    {"subject00", 60, "subject", kNone, kNone, kNone, 100, "NoUseCanSell"},
    {"subject01", 61, "subject", kNone, kNone, kNone, 200, "NoUseCanSell"},
    {"scroll00", 62, "item", kNone, kNone, Req{1, 5, 5}, 500, "CanUseCanSell"},
    {"subject02", 63, "key", kNone, kNone, Req{1, 5, 5}, kNone, "CanUseNoSell"},
    {"subject03", 64, kNone, "medium", 300, Req{10, 26, 24}, kNone, "sword_halvik"},
    {"chest00", 65, "item", kNone, kNone, Req{1, 5, 5}, 1000, "CanUseCanSell"},
    {"chest01", 66, "item", kNone, kNone, Req{5, 5, 5}, 2000, "CanUseCanSell"},
    {"subject04", 67, kNone, "light", 120, Req{10, 15, 38}, kNone, "knife_quessath"},
    {"subject05", 68, "item", kNone, kNone, Req{10, 5, 5}, kNone, "NoUseNoSell"},
};

// Stops the build when a row is added or dropped without changing kItemCount. It counts rows and
// nothing else, so number order and unique ids stay with whoever edits the table. Values keep a
// pattern: in the series of three at levels 1, 5 and 10 they are one, two and three times the
// first, as sword00 to sword02 give 65, 130 and 195, and the chitin pieces double the goblin ones,
// 100 against 50 for the sword.
static_assert(std::size(kRows) == kItemCount);

}  // namespace

// The span points at constant storage that lives as long as the program, so callers may keep it
// and pointers to its rows.
std::span<const Item> item_rows() { return kRows; }

}  // namespace wq::items
