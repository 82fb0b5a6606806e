/*
 * Checks the inventory's bag, a grid of sixteen cells in which the items' icons come first and
 * disabled placeholders fill the rest. A game is built from two lists, the bag's ids and the worn
 * ids, then changed through Add, Destroy_empty, Sort or a handler called by name. An add at run
 * time is a group of calls: a placeholder goes out, the icon comes in, and Sort settles the order.
 * The tests compare the cells, the item count and the saved list, which have to agree afterwards.
 * A refused add changes none of them and logs an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace wq::inventory {
namespace {

using testing::InventoryGame;
using testing::save_with;
using Ids = std::vector<std::string>;

const Ids kFiveItems = {"sword00", "knife00", "health00", "scroll00", "helmet10"};

// Columns run along i % 4 and rows along i / 4, so cell 5 is column 1, row 1, at (130, -150). The
// steps are uneven, 95, 100 and 95, hence tables and not a formula. Valid for 0 to 15.
engine::Vec2 cell_at(int i) {
  constexpr float kX[] = {35, 130, 230, 325};
  constexpr float kY[] = {-55, -150, -250, -345};
  return {kX[i % 4], kY[i / 4]};
}

TEST(InventoryBag, CellsAreIconsThenDisabledPlaceholdersOnTheGrid) {
  InventoryGame game(save_with({"sword00", "chest00"}, {}));
  const auto& cells = game.inventory().bag_cells();
  ASSERT_EQ(cells.size(), 16U);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const engine::Node& cell = *cells[static_cast<std::size_t>(i)];
    EXPECT_EQ(cell.position, cell_at(i));
    EXPECT_EQ(cell.size, (engine::Vec2{70, 70}));
    EXPECT_EQ(cell.parent(), game.inventory().wiring().canvas_inventory[2]);
    ASSERT_TRUE(cell.button);
    // Placeholders have a button as well, but a disabled one; with two items, cells 2 to 15 must
    // refuse presses.
    EXPECT_EQ(cell.button->interactable(), i < 2);
  }
  // Written out as plain numbers, so that a mistake in cell_at cannot hide behind itself.
  EXPECT_EQ(cells[5]->position, (engine::Vec2{130, -150}));
  EXPECT_EQ(cells[15]->position, (engine::Vec2{325, -345}));
  EXPECT_EQ(cells[0]->picture, "item_00");
  EXPECT_EQ(cells[1]->picture, "item_65");
  EXPECT_EQ(cells[2]->picture, "bag_empty");
}

TEST(InventoryBag, ARunTimeAddTakesTheFirstFreeCellInEitherOrder) {
  struct Case {
    const char* what;
    bool destroy_first;
  };
  for (const Case c :
       {Case{"placeholder out, then the add", true}, Case{"the add, then the placeholder out", false}}) {
    SCOPED_TRACE(c.what);
    InventoryGame game(save_with(kFiveItems, {}));
    // The placeholder may leave before or after the add, but Sort has to follow both. Either way
    // the five items keep their cells and the new one takes cell 5.
    if (c.destroy_first) game.inventory().Destroy_empty();
    EXPECT_TRUE(game.inventory().Add("goblin03"));
    if (!c.destroy_first) game.inventory().Destroy_empty();
    game.inventory().Sort();

    Ids expected = kFiveItems;
    expected.push_back("goblin03");
    EXPECT_EQ(game.cells(), InventoryGame::bag_of(expected));
    // Counts items without placeholders: six, although the bag still has sixteen cells.
    EXPECT_EQ(game.inventory().has_bag(), 6);
    EXPECT_EQ(game.load().item.back(), "goblin03");
    EXPECT_EQ(game.inventory().bag_cells()[5]->position, cell_at(5));
  }
}

TEST(InventoryBag, DrawingOrderFollowsTheCellsOnceTheFrameIsOver) {
  InventoryGame game(save_with(kFiveItems, {}));
  game.inventory().Destroy_empty();
  game.inventory().Add("armor00");
  game.inventory().Sort();
  game.frames(1);
  const engine::Node& panel = *game.inventory().wiring().canvas_inventory[2];
  std::vector<const engine::Node*> children;
  for (const auto& child : panel.children()) children.push_back(child.get());
  const auto& cells = game.inventory().bag_cells();
  // Both lists are compared node by node. A removed placeholder still among the panel's children
  // after the frame would make that list longer than the cells, and a new icon left at the end
  // would be out of order.
  EXPECT_EQ(children, (std::vector<const engine::Node*>(cells.begin(), cells.end())));
}

TEST(InventoryBag, AFullBagRefusesTheAddAndKeepsEveryIcon) {
  InventoryGame game(save_with(Ids(16, "health00"), {}));
  const std::vector<engine::Node*> before = game.inventory().bag_cells();

  // Sixteen items leave no placeholder to take out, so this call must not remove an icon in its
  // place.
  game.inventory().Destroy_empty();
  EXPECT_FALSE(game.inventory().Add("scroll00"));
  EXPECT_TRUE(game.call("Add_chest00"));  // the handler runs and refuses too

  EXPECT_EQ(game.inventory().bag_cells(), before);
  // An icon could be marked as destroyed and still sit in the cell list, so equal lists alone
  // would not prove that it was kept.
  for (const engine::Node* cell : before) EXPECT_FALSE(cell->destroyed());
  EXPECT_EQ(game.inventory().has_bag(), 16);
  EXPECT_EQ(game.load().item, Ids(16, "health00"));
  EXPECT_TRUE(game.logged_error("the bag is full; scroll00"));
  EXPECT_TRUE(game.logged_error("the bag is full; chest00"));
}

// Bag ids and worn keys are separate sets. A knife is "knife00" in the bag and "knife00R" or the
// like in a hand, so each call here is given the other set's form and must refuse it.
TEST(InventoryBag, UnknownIdsAreRefused) {
  InventoryGame game(save_with({}, {}));
  EXPECT_FALSE(game.inventory().Add("knife00R"));
  EXPECT_FALSE(game.inventory().Equip("knife00"));
  EXPECT_EQ(game.inventory().has_bag(), 0);
  EXPECT_TRUE(game.logged_error("no item 'knife00R'"));
  EXPECT_TRUE(game.logged_error("no worn key 'knife00'"));
}

TEST(InventoryBag, TrophyAddsCountAndListThemInOrder) {
  InventoryGame game(save_with({}, {}));
  for (int i = 0; i < 3; ++i) {
    game.inventory().Destroy_empty();
    game.call("Add_subject00");
  }
  game.inventory().Destroy_empty();
  game.call("Add_subject01");
  game.inventory().Sort();
  EXPECT_EQ(game.load().subject00, 3);
  EXPECT_EQ(game.load().subject01, 1);
  const auto& cells = game.inventory().bag_cells();
  // After Sort the three subject00 icons fill cells 0 to 2 and subject01 follows in cell 3. Each
  // list must point at the very nodes in the bag, one entry for each trophy held.
  EXPECT_EQ(game.inventory().quest_item_obj(), (std::vector<engine::Node*>{cells[0], cells[1], cells[2]}));
  EXPECT_EQ(game.inventory().quest_item_obj2(), (std::vector<engine::Node*>{cells[3]}));
}

TEST(InventoryBag, EachIconOfOneIdSelectsItself) {
  InventoryGame game(save_with({"knife01", "knife01"}, {"knife01"}));
  engine::Node* first = game.inventory().bag_cells()[0];
  engine::Node* second = game.inventory().bag_cells()[1];
  ASSERT_TRUE(game.scene().press(*second));
  // Both daggers share the id "knife01", so the node is the one thing on the card that tells which
  // was pressed.
  EXPECT_EQ(game.inventory().card().item_object, second);
  EXPECT_EQ(game.inventory().card().item_load, "knife01");
  EXPECT_EQ(game.inventory().card().item_name, "Good dagger");
  ASSERT_TRUE(game.scene().press(*first));
  EXPECT_EQ(game.inventory().card().item_object, first);

  // The worn one says which hand it is in.
  game.show_equipment();
  ASSERT_TRUE(game.scene().press(*game.inventory().slot_icons()[0]));
  // The save says "knife01" for the worn dagger too; the hand is added when it is put in its slot.
  EXPECT_EQ(game.inventory().card().item_load, "knife01R");
  EXPECT_EQ(game.inventory().card().item_type, "weapon");

  // A placeholder takes no press.
  EXPECT_FALSE(game.scene().press(*game.inventory().bag_cells()[2]));
}

// The families' members and the rules' handlers, each under its own name.
TEST(InventoryBag, EveryHandlerAnswersToItsName) {
  InventoryGame game(save_with({}, {}));
  for (const char* name : {"Add_sword00",
                           "Add_subject05",
                           "Add_chitin06",
                           "Equip_knife00R",
                           "Equip_subject04L",
                           "Equip_chitin01",
                           "Equip_bracers12",
                           "Equip_empty_weapon",
                           "Equip_empty_amulet",
                           "Destroy_empty",
                           "Sort",
                           "Loot",
                           "Handler_ch1",
                           "Handler_set",
                           "ChoiceEquip",
                           "Handler_power",
                           "Handler_agility",
                           "Handler_intellect",
                           "Handler_health",
                           "Handler_quest0",
                           "Handler_quest1",
                           "Quest_subject00",
                           "Quest_subject01",
                           "Use_chest00",
                           "Use_chest01",
                           "Buy_subject00",
                           "Buy_subject01",
                           "Buy_subject02",
                           "Buy_subject03",
                           "Buy_subject04",
                           "Buy_subject05"}) {
    EXPECT_TRUE(game.scene().has_handler(std::string("Inventory.") + name)) << name;
  }
  // Names that must not exist: hand weapons are equipped by hand, with R or L at the end, a worn
  // key cannot be added to the bag, and health00 cannot be worn.
  for (const char* name : {"Equip_knife00", "Equip_subject04", "Add_knife00R", "Equip_health00"}) {
    EXPECT_FALSE(game.scene().has_handler(std::string("Inventory.") + name)) << name;
  }
  int adds = 0;
  int equips = 0;
  for (const std::string& name : game.scene().handler_names()) {
    // Each true condition adds 1. Add_empty and the Equip_empty_ names handle empty places, not
    // items, so they stay out of the totals.
    adds += name.starts_with("Inventory.Add_") && name != "Inventory.Add_empty";
    equips += name.starts_with("Inventory.Equip_") && !name.starts_with("Inventory.Equip_empty_");
  }
  // Exact totals, so a new item, or one that loses its handler, has to be reflected here.
  EXPECT_EQ(adds, 68);
  EXPECT_EQ(equips, 62);
}

// Twelve items leave four free cells, which chitin00 to chitin03 take in order. A refusal does not
// end the run: chitin04 and chitin06 each log their own error, and the handler still counts as
// called.
TEST(InventoryBag, TheChitinShortcutFillsWhatRoomThereIsAndNoMore) {
  InventoryGame game(save_with(Ids(12, "health00"), {}));
  ASSERT_TRUE(game.call("Develop_SET"));
  Ids expected(12, "health00");
  expected.insert(expected.end(), {"chitin00", "chitin01", "chitin02", "chitin03"});
  EXPECT_EQ(game.cells(), expected);
  EXPECT_TRUE(game.logged_error("the bag is full; chitin04"));
  EXPECT_TRUE(game.logged_error("the bag is full; chitin06"));
}

}  // namespace
}  // namespace wq::inventory
