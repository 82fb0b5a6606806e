/*
 * Checks how a game is rebuilt from its save. Worn ids are placed in slots by the rules for hands
 * and sets, bag ids become icons in the fixed order, and the totals, types and trophy counters are
 * worked out again instead of being read. The record's own lists are then rewritten to match what
 * was placed. What finds no place is logged, and an overfull save is kept under a second file name
 * before a frame writes the shorter one. Several tests run frames and read the stored file to
 * check that.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace wq::inventory {
namespace {

using testing::InventoryGame;
using testing::kBareSlots;
using testing::save_with;
using testing::slots_with;
using Ids = std::vector<std::string>;

// One save and the state expected after the restore.
struct RestoreCase {
  const char* what;
  Ids bag;
  Ids worn;
  Ids cells;  // bag icons only; placeholders fill up to 16
  std::vector<std::string> slots;
  // Worn ids without the R or L that a dagger's icon name carries.
  Ids record_worn;
  int stat_weapon;
  int stat_armor;
  const char* type_weapon;
  const char* type_set;
};

// The weapon total starts at 10, and each weapon in a hand adds to it: knife00 adds 30 and knife02
// adds 90, which makes 130 for the pair. A dropped item adds nothing, so knife00 beside a refused
// shield gives 40 and no armour.
const RestoreCase kRestoreCases[] = {
    {"a new game", {}, {}, {}, kBareSlots, {}, 10, 0, "none", "none"},
    {"bag in the fixed order, a dagger beside a sword dropped",
     {"chest00", "sword00", "chest00"},
     {"sword01", "shield00", "knife00"},
     {"sword00", "chest00", "chest00"},
     slots_with({{0, "sword01"}, {1, "shield00"}}),
     {"sword01", "shield00"},
     140,
     10,
     "sword",
     "medium"},
    {"daggers come back lowest first in the right hand",
     {},
     {"knife02", "knife00"},
     {},
     slots_with({{0, "knife00R"}, {1, "knife02L"}}),
     {"knife00", "knife02"},
     130,
     0,
     "knife",
     "light"},
    {"the quest dagger goes left of an ordinary dagger",
     {},
     {"subject04", "knife01"},
     {},
     slots_with({{0, "knife01R"}, {1, "subject04L"}}),
     {"knife01", "subject04"},
     190,
     0,
     "knife",
     "light"},
    {"a shield with no weapon is dropped", {}, {"shield00"}, {}, kBareSlots, {}, 10, 0, "none", "none"},
    {"nothing beside the quest sword",
     {},
     {"subject04", "subject03", "shield00"},
     {},
     slots_with({{0, "subject03"}}),
     {"subject03"},
     310,
     0,
     "sword",
     "medium"},
    {"nothing beside an axe, heavy armour with it",
     {},
     {"shield01", "axe01", "armor01", "subject04"},
     {},
     slots_with({{0, "axe01"}, {3, "armor01"}}),
     {"axe01", "armor01"},
     170,
     40,
     "axe",
     "heavy"},
    {"a shield beside a dagger is dropped",
     {},
     {"shield01", "knife00"},
     {},
     slots_with({{0, "knife00R"}}),
     {"knife00"},
     40,
     0,
     "knife",
     "light"},
    {"a second helmet is dropped; the chain's first wins",
     {},
     {"helmet10", "helmet00"},
     {},
     slots_with({{2, "helmet00"}}),
     {"helmet00"},
     10,
     10,
     "none",
     "heavy"},
    {"the whole chitin set, its shield adding what its card shows",
     {},
     {"chitin06", "chitin05", "chitin04", "chitin03", "chitin02", "chitin01", "chitin00"},
     {},
     slots_with({{0, "chitin00"},
                 {1, "chitin01"},
                 {2, "chitin02"},
                 {3, "chitin03"},
                 {4, "chitin04"},
                 {5, "chitin05"},
                 {6, "chitin06"}}),
     {"chitin00", "chitin01", "chitin02", "chitin03", "chitin04", "chitin05", "chitin06"},
     110,
     124,
     "sword",
     "medium"},
    {"ids no item has are not restored",
     {"bogus", "health00", "knife00R"},
     {"knife00R", "none"},
     {"health00"},
     kBareSlots,
     {},
     10,
     0,
     "none",
     "none"},
};

TEST(InventoryRestore, RebuildsSlotsTotalsAndBagFromTheSave) {
  for (const RestoreCase& c : kRestoreCases) {
    SCOPED_TRACE(c.what);
    state::Save save = save_with(c.bag, c.worn);
    // Saved totals are replaced by what the worn items add.
    save.stat_weapon = 999;
    save.stat_armor = 999;
    save.type_weapon = "axe";
    save.type_set = "heavy";
    InventoryGame game(save);

    EXPECT_EQ(game.cells(), InventoryGame::bag_of(c.cells));
    EXPECT_EQ(game.slots(), c.slots);
    EXPECT_EQ(game.load().equip, c.record_worn);
    // The record follows the icons, so ids that were not restored are gone from it as well.
    EXPECT_EQ(game.load().item, c.cells);
    EXPECT_EQ(game.load().stat_weapon, c.stat_weapon);
    EXPECT_EQ(game.load().stat_armor, c.stat_armor);
    EXPECT_EQ(game.load().type_weapon, c.type_weapon);
    EXPECT_EQ(game.load().type_set, c.type_set);
    // Counts real items only, not the placeholders that fill the remaining cells.
    EXPECT_EQ(game.inventory().has_bag(), static_cast<int>(c.cells.size()));
    EXPECT_EQ(game.inventory().empty_bag(), 0);
    EXPECT_TRUE(game.inventory().start_eq());
  }
}

// The record names each hand; the fixed order only decides what it does not name.
TEST(InventoryRestore, ARestartKeepsEachWornItemInItsHand) {
  struct Case {
    Ids worn;
    const char* right;  // the record's hands as saved
    const char* left;
    std::vector<std::string> slots;
  };
  // In the first row the order alone would put knife01 on the right, as in the table above; the
  // saved hands reverse that. Two daggers of the same id must fill both hands. In the last two
  // rows the left hand names something that cannot go beside a dagger, so it stays empty.
  const Case cases[] = {
      {{"subject04", "knife01"}, "subject04", "knife01", slots_with({{0, "subject04R"}, {1, "knife01L"}})},
      {{"knife00", "knife02"}, "knife02", "knife00", slots_with({{0, "knife02R"}, {1, "knife00L"}})},
      {{"knife01", "knife01"}, "knife01", "knife01", slots_with({{0, "knife01R"}, {1, "knife01L"}})},
      {{"shield01", "goblin00"}, "goblin00", "shield01", slots_with({{0, "goblin00"}, {1, "shield01"}})},
      // Hands that name nothing worn, or what cannot go there, leave it to the order.
      {{"knife02", "knife00"}, "sword00", "none", slots_with({{0, "knife00R"}, {1, "knife02L"}})},
      {{"knife02", "shield00"}, "knife02", "shield00", slots_with({{0, "knife02R"}})},
      {{"knife02", "axe00"}, "knife02", "axe00", slots_with({{0, "knife02R"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.right) + " / " + c.left);
    state::Save save = save_with({}, c.worn);
    save.rightHand = c.right;
    save.leftHand = c.left;
    InventoryGame first(save);
    EXPECT_EQ(first.slots(), c.slots);
    // The frame writes the file that the second game is built from.
    first.frames(1);

    // Each restart reads what the last one wrote.
    InventoryGame again(state::parse_save(first.file(), nullptr).value());
    // The first game's hands have to come back unchanged, so a second restart cannot swap the
    // daggers or change the total.
    EXPECT_EQ(again.slots(), c.slots);
    EXPECT_EQ(again.load().rightHand, first.load().rightHand);
    EXPECT_EQ(again.load().leftHand, first.load().leftHand);
    EXPECT_EQ(again.load().stat_weapon, first.load().stat_weapon);
  }
}

TEST(InventoryRestore, WornValuesLandInTheirStatEntries) {
  InventoryGame game(save_with({}, {"knife02", "knife00", "chitin01", "boots11", "bracers12"}));
  // chitin01 finds no place beside two daggers.
  EXPECT_EQ(game.inventory().item_stat_weapon(), (std::array<int32_t, 2>{30, 90}));
  EXPECT_EQ(game.inventory().item_stat_armor(), (std::array<int32_t, 5>{0, 0, 0, 10, 15}));
  // boots11 adds 10 and bracers12 adds 15. The refused shield adds nothing.
  EXPECT_EQ(game.load().stat_armor, 25);
}

TEST(InventoryRestore, DerivedValuesFollowOnTheFramesAndTheFileHoldsTheLiveLists) {
  InventoryGame game(save_with({"chest00", "sword00", "chest00"}, {"sword01", "shield00", "knife00"}));
  // The inventory's own routine, without the town's save that follows it in a frame.
  game.inventory().update();
  // Parses the stored text again on each call, so each check sees the latest write.
  const auto file = [&] { return nlohmann::json::parse(game.storage->files.at("WQ7716.json")); };
  EXPECT_EQ(file()["equip"], nlohmann::json({"sword01", "shield00"}));
  EXPECT_EQ(file()["item"], nlohmann::json({"sword00", "chest00", "chest00"}));
  // Derived before the save: the first file already holds what is worn.
  EXPECT_EQ(file()["attack"], 165);
  EXPECT_EQ(game.load().attack, 165);
  const int writes = game.storage->writes;
  game.frames(1);
  // A frame in which nothing changed must not write the file again.
  EXPECT_EQ(game.storage->writes, writes);
  EXPECT_EQ(file()["defense"], 20);
  EXPECT_EQ(game.load().defense, 20);
  EXPECT_EQ(game.load().health, 250);
}

TEST(InventoryRestore, TrophiesAreCountedAgainFromTheBag) {
  state::Save save = save_with({"subject00", "health00", "subject00", "subject01", "subject00"}, {});
  // The saved counters are wrong on purpose: the bag holds three subject00 and one subject01, and
  // the restore has to trust the bag.
  save.subject00 = 7;
  save.subject01 = 4;
  InventoryGame game(save);
  EXPECT_EQ(game.load().subject00, 3);
  EXPECT_EQ(game.load().subject01, 1);
  const auto& cells = game.inventory().bag_cells();
  // The potion sorts first and takes cell 0, so the trophies start at cell 1. The lists must hold
  // the very nodes that stand in the cells.
  EXPECT_EQ(game.inventory().quest_item_obj(), (std::vector<engine::Node*>{cells[1], cells[2], cells[3]}));
  EXPECT_EQ(game.inventory().quest_item_obj2(), (std::vector<engine::Node*>{cells[4]}));
}

TEST(InventoryRestore, AnOverlongSavedBagKeepsTheFirstSixteenOfTheOrderAndLogsTheRest) {
  // Nineteen ids: 12 axes, 6 swords and one that no item has. Swords come before axes, so 6 swords
  // and 10 axes fill the 16 cells. The two axes left over and "bogus" are the three ids in the
  // log.
  Ids bag(12, "axe00");
  bag.insert(bag.end(), 6, "sword01");
  bag.push_back("bogus");
  const state::Save save = save_with(bag, {});
  InventoryGame game(save);

  Ids expected(6, "sword01");
  expected.insert(expected.end(), 10, "axe00");
  EXPECT_EQ(game.cells(), expected);
  EXPECT_EQ(game.inventory().has_bag(), 16);
  EXPECT_EQ(game.load().item, expected);
  EXPECT_TRUE(
      game.logged_error(R"(more than 16 items; "item" ids not restored (3: "axe00", "axe00", "bogus"))"));

  // The file as it was is kept before the first frame writes the cut bag.
  game.frames(1);
  EXPECT_EQ(nlohmann::json::parse(game.file())["item"].size(), 16U);
  // The kept copy must match the save in full, with all 19 ids, apart from tutorial, which stands
  // at 10.
  state::Save as_saved = save;
  as_saved.tutorial = 10;
  EXPECT_EQ(game.storage->files.at("WQ7716.json.bad"), state::to_json(as_saved));
}

TEST(InventoryRestore, WhatIsNotRestoredIsLoggedShortAndTheFileKept) {
  // A thousand ids, of which 16 swords fit, so 984 are reported. The unknown ones are 1000
  // characters long and come first, so a message must shorten single ids as well as the list to
  // stay under 400 characters.
  Ids bag(900, "sword00");
  bag.insert(bag.begin(), 100, std::string(1000, 'x'));
  InventoryGame game(save_with(bag, {"shield00", "shield01", "knife00L"}));
  std::size_t longest = 0;
  for (const auto& entry : game.log().entries()) longest = std::max(longest, entry.text.size());
  EXPECT_LT(longest, 400U);
  // Neither shield has a weapon to go with, and "knife00L" is a slot's icon name, not an item id.
  EXPECT_TRUE(game.log().contains(R"("equip" ids not restored (3: "shield00", "shield01", "knife00L"))"));
  EXPECT_TRUE(game.logged_error(R"("item" ids not restored (984: "xxxxxxxx)"));
  EXPECT_TRUE(game.storage->files.contains("WQ7716.json.bad"));
  EXPECT_EQ(game.load().item, Ids(16, "sword00"));
}

}  // namespace
}  // namespace wq::inventory
