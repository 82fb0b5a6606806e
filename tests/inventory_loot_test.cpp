/*
 * Checks how pending loot and chapter one's rewards reach the bag. Each test starts a game from a
 * save, in most cases edits the live record behind it, then runs a handler or a layout and
 * compares the bag icons with the record's lists. The first test drives Loot from a table. The
 * rest follow quest_varo from 3, where the quest sword is taken back and two rewards are due, to
 * 4, where both are done. A reward can come from the loot list as well as from that step, so
 * copies are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace wq::inventory {
namespace {

using testing::InventoryGame;
using testing::save_with;
using testing::slots_with;
using Ids = std::vector<std::string>;

// Between them, cells and loot_after account for each id in bag and loot: an id either gets a cell
// or stays pending, and none may vanish.
struct LootCase {
  const char* what;
  Ids bag;
  Ids loot;
  int loot_money;
  Ids cells;  // bag icons after the hand-over
  Ids loot_after;
  // True only when a known id found no free cell. Ids that no item has stay pending too, but must
  // not produce the message about room.
  bool left_for_lack_of_room;
};

const LootCase kLootCases[] = {
    {"copies go in one after another, in the fixed order",
     {},
     {"goblin03", "health00", "goblin03"},
     0,
     {"health00", "goblin03", "goblin03"},
     {},
     false},
    {"the fixed order, not the order won",
     {"sword00"},
     {"bracers11", "sword00", "chitin06", "goblin00", "subject05", "scroll00", "health01"},
     0,
     {"sword00", "health01", "scroll00", "subject05", "goblin00", "chitin06", "sword00", "bracers11"},
     {},
     false},
    {"unknown ids stay pending",
     {},
     {"sword02", "chitin01", "gold"},
     0,
     {"chitin01"},
     {"sword02", "gold"},
     false},
    {"coins alone", {"axe00"}, {}, 500, {"axe00"}, {}, false},
    {"what does not fit stays pending",
     Ids(14, "axe00"),
     {"chest00", "health00", "scroll00"},
     300,
     [] {
       // Fourteen axes leave two cells. The fixed order puts health00 and scroll00 ahead of
       // chest00, so the chest is the one left over although it was won first.
       Ids cells(14, "axe00");
       cells.insert(cells.end(), {"health00", "scroll00"});
       return cells;
     }(),
     {"chest00"},
     true},
    {"a full bag takes nothing but the coins",
     Ids(16, "axe00"),
     {"health00"},
     20,
     Ids(16, "axe00"),
     {"health00"},
     true},
};

TEST(InventoryLoot, HandsOverWhatItKnowsAndHasRoomFor) {
  for (const LootCase& c : kLootCases) {
    SCOPED_TRACE(c.what);
    state::Save save = save_with(c.bag, {});
    save.money = 1000;
    InventoryGame game(save);
    game.load().loot = c.loot;
    game.load().loot_money = c.loot_money;
    ASSERT_TRUE(game.call("Loot"));

    EXPECT_EQ(game.cells(), InventoryGame::bag_of(c.cells));
    EXPECT_EQ(game.load().item.size(), c.cells.size());
    EXPECT_EQ(game.load().loot, c.loot_after);
    // Coins need no cell, so a full bag still takes them: the last row goes from 1000 to 1020. The
    // pending sum must then be zero, or the next hand-over would pay it again.
    EXPECT_EQ(game.load().money, 1000 + c.loot_money);
    EXPECT_EQ(game.load().loot_money, 0);
    EXPECT_EQ(game.log().contains("loot left pending"), c.left_for_lack_of_room);
    // Lack of room is a normal outcome of a hand-over: it may leave the pending message, but not
    // this error.
    EXPECT_FALSE(game.logged_error("the bag is full"));
    for (std::size_t i = 0; i < 16; ++i) EXPECT_FALSE(game.inventory().bag_cells()[i]->destroyed());
  }
}

TEST(InventoryLoot, ChapterExitTakesBackOnlyTheQuestSword) {
  struct Case {
    const char* what;
    Ids worn;
    const char* shield_after_restore;  // put on by hand: no save brings one beside the quest sword
    int quest_varo;
    std::vector<std::string> slots;
    // Bare hands give 10; sword01 brings the total to 140 and subject03 to 310.
    int stat_weapon;
    int stat_armor;
    int quest_varo_after;
  };
  const Case cases[] = {
      {"the quest sword goes, the shield stays",
       {"subject03"},
       "shield00",
       3,
       slots_with({{1, "shield00"}}),
       10,
       10,
       4},
      {"the hero's own sword stays",
       {"sword01"},
       "shield01",
       3,
       slots_with({{0, "sword01"}, {1, "shield01"}}),
       140,
       20,
       4},
      {"after the hand-over nothing is taken",
       {"subject03"},
       nullptr,
       4,
       slots_with({{0, "subject03"}}),
       310,
       0,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InventoryGame game(save_with({"health00"}, c.worn));
    if (c.shield_after_restore) game.inventory().Equip(c.shield_after_restore);
    // Set after the game is built, because a save already at step 3 would finish the chapter in
    // its first layout and leave Handler_ch1 nothing to take back.
    game.load().quest_varo = c.quest_varo;
    game.load().loot = {"subject04", "subject05"};
    ASSERT_TRUE(game.call("Handler_ch1"));

    EXPECT_EQ(game.slots(), c.slots);
    EXPECT_EQ(game.load().stat_weapon, c.stat_weapon);
    EXPECT_EQ(game.load().stat_armor, c.stat_armor);
    EXPECT_EQ(game.load().quest_varo, c.quest_varo_after);
    // True only in the third row, where the sword is worn and the step is already 4. In the second
    // row subject03 was not worn at all, so its count is 0 as well.
    const bool sword_kept = c.worn[0] == "subject03" && c.quest_varo != 3;
    EXPECT_EQ(std::ranges::count(game.load().equip, "subject03"), sword_kept ? 1 : 0);
    EXPECT_EQ(game.cells(), InventoryGame::bag_of({"health00", "subject04", "subject05"}));
    EXPECT_TRUE(game.load().loot.empty());
  }
}

TEST(InventoryLoot, AQuestSwordTakenBackLeavesTheRightHandEmpty) {
  InventoryGame game(save_with({}, {"subject03"}));
  game.load().quest_varo = 3;
  game.call("Handler_ch1");
  // Taking the sword off has to undo what wearing it set: the hand's name, the weapon type, and
  // the set type that a sword turns to "medium".
  EXPECT_EQ(game.load().rightHand, "none");
  EXPECT_EQ(game.load().type_weapon, "none");
  EXPECT_EQ(game.load().type_set, "none");
  EXPECT_TRUE(game.load().equip.empty());
}

TEST(InventoryLoot, AGameStoppedBeforeTheChapterExitFinishesItAtTheFirstLayout) {
  state::Save save = save_with({"scroll00"}, {"subject03"});
  save.quest_varo = 3;
  InventoryGame game(save);
  // No loot was queued, so both rewards come from the step itself and land behind the scroll.
  EXPECT_EQ(game.cells(), InventoryGame::bag_of({"scroll00", "subject04", "subject05"}));
  EXPECT_EQ(game.load().quest_varo, 4);
  EXPECT_EQ(game.load().rightHand, "none");
  EXPECT_EQ(game.load().stat_weapon, 10);
  EXPECT_EQ(game.slots()[0], "empty_weapon");
}

TEST(InventoryLoot, TheChapterRewardIsGivenOnceWhenTheEndScreenAlreadyQueuedIt) {
  InventoryGame game(save_with({}, {}));
  game.load().loot = {"subject05", "subject04"};
  game.load().quest_varo = 3;
  // The layout meets step 3 with both rewards queued as well. Serving both sources would give four
  // icons; one of each is right, and the queue has to end empty.
  game.inventory().Sort();
  EXPECT_EQ(game.cells(), InventoryGame::bag_of({"subject04", "subject05"}));
  EXPECT_TRUE(game.load().loot.empty());

  // Later layouts leave the loot list alone.
  game.load().loot = {"sword02"};
  game.inventory().Sort();
  EXPECT_EQ(game.load().loot, Ids{"sword02"});
  EXPECT_EQ(game.inventory().has_bag(), 2);
}

// Chapter one's two rewards go in together or wait at step 3, the sword taken back all the same; the wait
// ends at the first layout with room, and a reward the hero already holds is not given again.
TEST(InventoryLoot, TheChapterRewardsGoInTogetherOrWaitForRoom) {
  const struct {
    const char* what;
    Ids bag;
    // Step expected after the first layout: 4 once the rewards are in, 3 while they wait.
    int quest_varo;
    Ids rewards;  // in the bag afterwards
  } cases[] = {
      {"two free cells", Ids(14, "axe00"), 4, {"subject04", "subject05"}},
      {"one free cell", Ids(15, "axe00"), 3, {}},
      {"a full bag", Ids(16, "axe00"), 3, {}},
      {"one held already, one free cell",
       [] {
         // Fifteen items leave one cell, which is enough here because only subject05 is still
         // missing.
         Ids bag(14, "axe00");
         bag.push_back("subject04");
         return bag;
       }(),
       4,
       {"subject04", "subject05"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state::Save save = save_with(c.bag, {"subject03"});
    save.quest_varo = 3;
    InventoryGame game(save);
    EXPECT_EQ(game.load().rightHand, "none");
    EXPECT_EQ(game.load().stat_weapon, 10);
    EXPECT_EQ(game.load().quest_varo, c.quest_varo);
    Ids rewards;
    for (const std::string& id : game.load().item) {
      if (id.starts_with("subject")) rewards.push_back(id);
    }
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_TRUE(game.load().loot.empty()) << "nothing waits where the save would lose it";
    EXPECT_EQ(game.log().contains("no room for chapter one's rewards"), c.quest_varo == 3);
    EXPECT_FALSE(game.logged_error("the bag is full"));
    if (c.quest_varo == 4) continue;

    // The chapter's exit, pressed again, and a layout with one cell free still find no room.
    game.load().loot = {"subject04", "subject05"};
    game.call("Handler_ch1");
    game.inventory().take_out_of_bag(game.inventory().bag_cells()[0], "axe00");
    game.inventory().Sort();
    // Taking one axe out of 16 frees a single cell, still too few for two rewards, so this row
    // gives up a second axe. The row with 15 already has its two cells after the first removal.
    if (c.bag.size() == 16) {
      EXPECT_EQ(game.load().quest_varo, 3);
      game.inventory().take_out_of_bag(game.inventory().bag_cells()[0], "axe00");
      game.inventory().Sort();
    }
    EXPECT_EQ(game.load().quest_varo, 4);
    EXPECT_EQ(std::ranges::count(game.load().item, "subject04"), 1);
    EXPECT_EQ(std::ranges::count(game.load().item, "subject05"), 1);
    // Fourteen axes and the two rewards fill the bag exactly.
    EXPECT_EQ(game.inventory().has_bag(), 16);
    EXPECT_TRUE(game.load().loot.empty());
  }
}

}  // namespace
}  // namespace wq::inventory
