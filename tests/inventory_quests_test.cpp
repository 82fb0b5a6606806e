/*
 * Checks quest hand-ins, level rewards, quest items and chests. A hand-in touches several things
 * that have to stay in step: the trophy counter, the list of trophy icons, the bag cells, the
 * record's item list, the coins and the id of the running quest. The tests therefore keep copies
 * of the icon pointers from before a handler runs and compare them afterwards, which shows which
 * icons were destroyed, kept or moved. The last test builds a second scene on the same record to
 * try the board's own buttons.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace wq::inventory {
namespace {

using testing::InventoryGame;
using testing::save_with;
using Ids = std::vector<std::string>;

// The bag is a grid of four by four, filled row by row: cell 5 is column 1 of row 1, at {130,
// -150}. The gaps are uneven, so the positions are listed and not calculated. The index must stay
// below 16.
engine::Vec2 cell_position(std::size_t i) {
  constexpr float kX[] = {35, 130, 230, 325};
  constexpr float kY[] = {-55, -150, -250, -345};
  return {kX[i % 4], kY[i / 4]};
}

// Takes the bag by value and returns the longer copy. Zero adds nothing; a negative n would become
// a huge count in the cast.
Ids with_trophies(Ids bag, const std::string& trophy, int n) {
  bag.insert(bag.end(), static_cast<std::size_t>(n), trophy);
  return bag;
}

// The member pointers let one test body serve both quests, each with its own counter in the record
// and its own icon list in the inventory.
struct Quest {
  const char* quest;
  const char* trophy;
  state::Tracked<int32_t> state::Load::*counter;
  const std::vector<engine::Node*>& (Inventory::*icons)() const;
  int coins;
  const char* chest;
  const char* next;
};

// The quests form a chain: finishing subject00 starts subject01, and finishing that leads to
// subject02.
const Quest kQuests[] = {
    {"subject00", "subject00", &state::Load::subject00, &Inventory::quest_item_obj, 1000, "chest00",
     "subject01"},
    {"subject01", "subject01", &state::Load::subject01, &Inventory::quest_item_obj2, 2000, "chest01",
     "subject02"},
};

TEST(InventoryQuests, AHandInTakesTheFirstFiveTrophiesForCoinsAndAChest) {
  for (const Quest& q : kQuests) {
    for (const int extra : {0, 2}) {
      SCOPED_TRACE(std::string(q.quest) + " with " + std::to_string(5 + extra));
      state::Save save = save_with(with_trophies({"sword00"}, q.trophy, 5), {});
      save.system_quest = q.quest;
      save.money = 300;
      InventoryGame game(save);
      // Bought after the restore's five, so these two entered the bag last.
      for (int i = 0; i < extra; ++i) ASSERT_TRUE(game.call(std::string("Buy_") + q.trophy));
      // Copied, because the getter returns a reference to the list that the hand-in shortens.
      const std::vector<engine::Node*> icons = (game.inventory().*q.icons)();
      ASSERT_EQ(icons.size(), static_cast<std::size_t>(5 + extra));
      const int has_bag = game.inventory().has_bag();

      ASSERT_TRUE(game.call("Handler_quest0"));

      for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(icons[i]->destroyed()) << i;
      // The oldest five go, so the icons bought last must survive as the same nodes and in the
      // same order.
      const std::vector<engine::Node*> kept(icons.begin() + 5, icons.end());
      EXPECT_EQ((game.inventory().*q.icons)(), kept);
      EXPECT_EQ(game.load().*q.counter, extra);
      Ids left = with_trophies({"sword00"}, q.trophy, extra);
      left.emplace_back(q.chest);
      EXPECT_EQ(game.cells(), InventoryGame::bag_of(left));
      EXPECT_EQ(game.load().item, left);
      const std::vector<engine::Node*>& cells = game.inventory().bag_cells();
      // Cell 0 still holds the sword, so the kept trophies close up from cell 1.
      for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(cells[1 + i], kept[i]);
      // Five trophies leave and one chest arrives. With two extra, the count goes from 8 to 4.
      EXPECT_EQ(game.inventory().has_bag(), has_bag - 4);
      EXPECT_EQ(game.load().money, 300 + q.coins);
      EXPECT_EQ(game.load().system_quest, q.next);
      // Laid out: the chest stands in the cell behind the last trophy kept.
      EXPECT_EQ(cells[left.size() - 1]->position, cell_position(left.size() - 1));
    }
  }
}

TEST(InventoryQuests, FewerThanFiveTrophiesHandInNothing) {
  for (const Quest& q : kQuests) {
    SCOPED_TRACE(q.quest);
    state::Save save = save_with(with_trophies({"sword00"}, q.trophy, 4), {});
    save.system_quest = q.quest;
    save.money = 300;
    InventoryGame game(save);
    const std::vector<engine::Node*> cells = game.inventory().bag_cells();
    const std::vector<engine::Node*> icons = (game.inventory().*q.icons)();

    game.call("Handler_quest0");
    // The quest's own handler is a second way to the hand-in and has to refuse four trophies just
    // as the board's does.
    game.call(std::string("Quest_") + q.quest);

    // Comparing the pointers, not only the names, shows that no icon was replaced or moved to
    // another cell.
    EXPECT_EQ(game.inventory().bag_cells(), cells);
    EXPECT_EQ((game.inventory().*q.icons)(), icons);
    EXPECT_EQ(game.load().*q.counter, 4);
    EXPECT_EQ(game.load().item, with_trophies({"sword00"}, q.trophy, 4));
    EXPECT_EQ(game.load().money, 300);
    EXPECT_EQ(game.load().system_quest, q.quest);
    for (engine::Node* icon : icons) EXPECT_FALSE(icon->destroyed());
  }
}

TEST(InventoryQuests, NoRunningQuestNoHandIn) {
  struct Case {
    const char* system_quest;
    const char* trophy;
  };
  // The other quest's trophies do not count either.
  for (const Case c : {Case{"subject02", "subject00"}, Case{"subject02", "subject01"},
                       Case{"subject01", "subject00"}, Case{"none", "subject00"}}) {
    SCOPED_TRACE(std::string(c.system_quest) + " with " + c.trophy);
    // Five trophies would be enough, so it is only the running quest that stops the hand-in.
    state::Save save = save_with(with_trophies({}, c.trophy, 5), {});
    save.system_quest = c.system_quest;
    InventoryGame game(save);
    const std::vector<engine::Node*> cells = game.inventory().bag_cells();
    game.call("Handler_quest0");
    EXPECT_EQ(game.inventory().bag_cells(), cells);
    EXPECT_EQ(game.load().money, 0);
    EXPECT_EQ(game.load().system_quest, c.system_quest);
  }
}

TEST(InventoryQuests, LevelRewardsPayOnceEachThenNothing) {
  state::Save save = save_with({"sword00"}, {});
  save.money = 100;
  InventoryGame game(save);
  engine::Node* sword = game.inventory().bag_cells()[0];

  struct Step {
    const char* after;
    int money;
  };
  // The first press pays 2000 and the second 5000. The third finds nothing left to pay, so both
  // the money and the reward id stay as they were.
  for (const Step s : {Step{"10lvl", 2100}, Step{"15lvl", 7100}, Step{"15lvl", 7100}}) {
    SCOPED_TRACE(s.after);
    // Moves the icon off its cell before each press. A layout would put it back at {35, -55}, so
    // finding it still at {0, 0} shows that none ran.
    sword->set_position({0, 0});
    game.call("Handler_quest1");
    EXPECT_EQ(game.load().system_reward, s.after);
    EXPECT_EQ(game.load().money, s.money);
  }
  // The press that paid nothing did not lay the bag out either.
  EXPECT_EQ(sword->position, (engine::Vec2{0, 0}));
  game.call("Handler_quest1");
  EXPECT_EQ(sword->position, (engine::Vec2{0, 0}));
}

TEST(InventoryQuests, QuestItemsGoIntoTheBagForNothing) {
  for (const char* id : {"subject00", "subject01", "subject02", "subject03", "subject04", "subject05"}) {
    SCOPED_TRACE(id);
    state::Save save = save_with({"sword00"}, {});
    save.money = 50;
    InventoryGame game(save);
    ASSERT_TRUE(game.call(std::string("Buy_") + id));
    EXPECT_EQ(game.cells(), InventoryGame::bag_of({"sword00", id}));
    EXPECT_EQ(game.load().item, (Ids{"sword00", id}));
    EXPECT_EQ(game.inventory().bag_cells()[1]->position, (engine::Vec2{130, -55}));
    EXPECT_EQ(game.load().money, 50);
  }
  InventoryGame game(save_with({}, {}));
  // Buying a trophy also has to raise its counter and enter its icon in the quest's list, or a
  // later hand-in would miss it.
  game.call("Buy_subject01");
  EXPECT_EQ(game.load().subject01, 1);
  EXPECT_EQ(game.inventory().quest_item_obj2(),
            (std::vector<engine::Node*>{game.inventory().bag_cells()[0]}));
}

TEST(InventoryQuests, ChestsOpenByNameIntoTheFirstFreeCell) {
  InventoryGame game(save_with({"sword00"}, {}));
  // Fixes the two rolls: the first chest draws 3 and gives goblin03, the second draws 6 and gives
  // chitin06.
  game.run->random.script("chest", {3, 6});
  // The bag holds no chest; the handler goes by its name and leaves the sword where it is.
  game.call("Use_chest00");
  game.call("Use_chest01");
  game.call("Sort");
  EXPECT_EQ(game.cells(), InventoryGame::bag_of({"sword00", "goblin03", "chitin06"}));
}

TEST(InventoryQuests, TheBoardsClaimButtonsPayAtTheScenesStart) {
  InventoryGame game(save_with({}, {}));
  // A scene of its own whose board supplies the two claim buttons.
  engine::Scene scene(2);
  // The second scene shares the game's record, so what its buttons pay shows in game.load().
  const game::Context context{game.run->engine, scene, game.load(), *game.run->storage, game.run->network,
                              game.run->browser};
  Wiring wiring;
  wiring.button_reward[0] = &scene.canvas().add_child("quest_claim");
  wiring.button_reward[1] = &scene.canvas().add_child("level_claim");
  scene.add_controller<Inventory>(context, wiring);
  scene.start();
  // The handler names put on the two buttons must all be ones the scene can resolve.
  EXPECT_TRUE(scene.unknown_handlers().empty());

  game.load().money = 0;
  game.load().system_reward = "5lvl";
  ASSERT_TRUE(scene.press(*wiring.button_reward[1]));
  EXPECT_EQ(game.load().money, 2000);
  EXPECT_EQ(game.load().system_reward, "10lvl");
  EXPECT_EQ(wiring.button_reward[0]->button->handlers,
            (std::vector<std::string>{"Inventory.Handler_quest0"}));
}

}  // namespace
}  // namespace wq::inventory
