/*
 * Checks how free points are spent on characteristics and how the two views swap. A handler
 * changes the record at once, while the derived values and the buttons' on/off state follow at the
 * next frame. That gap is why some tests run a frame before pressing and others press twice
 * without one. The tests compare whole snapshots of the record's figures, so a change to a figure
 * that should have stayed put also fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "inventory_fixture.h"

namespace wq::inventory {
namespace {

using testing::InventoryGame;
using testing::save_with;

// A point button is a child of the characteristics view named after its handler, so the same
// string finds the button here and calls the handler in game.call.
engine::Node* point_button(InventoryGame& game, const std::string& handler) {
  return game.inventory().wiring().object_stats[0]->child(handler);
}

// The order of these fields matters: of, plus and the rows below all fill them by position.
struct Numbers {
  int stats, power, agility, intellect, stamina, stat_attack, stat_defense, stat_health, curHealth;

  static Numbers of(const state::Load& l) {
    return {l.stats,       l.power,        l.agility,     l.intellect, l.stamina,
            l.stat_attack, l.stat_defense, l.stat_health, l.curHealth};
  }
  // Compares all nine figures, so a press that also touches an unrelated one is caught.
  bool operator==(const Numbers&) const = default;
};

struct Row {
  const char* button;
  Numbers change;  // what one press adds
};

// One point of power also adds 5 attack and 1 defense. One of stamina adds 50 to stat_health but
// leaves curHealth alone, so a raised maximum does not heal.
const Row kRows[] = {
    {"Handler_power", {-1, 1, 0, 0, 0, 5, 1, 0, 0}},
    {"Handler_agility", {-1, 0, 1, 0, 0, 0, 0, 0, 0}},
    {"Handler_intellect", {-1, 0, 0, 1, 0, 0, 0, 0, 0}},
    {"Handler_health", {-1, 0, 0, 0, 1, 0, 0, 50, 0}},
};

Numbers plus(Numbers a, const Numbers& d) {
  return {a.stats + d.stats,
          a.power + d.power,
          a.agility + d.agility,
          a.intellect + d.intellect,
          a.stamina + d.stamina,
          a.stat_attack + d.stat_attack,
          a.stat_defense + d.stat_defense,
          a.stat_health + d.stat_health,
          a.curHealth + d.curHealth};
}

TEST(InventoryPoints, EachButtonSpendsOnePointOnItsCharacteristic) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.button);
    state::Save save = save_with({}, {});
    // Two points, so one is left after the press.
    save.stats = 2;
    InventoryGame game(save);
    game.frames(1);  // the refresh switches the buttons on
    const Numbers before = Numbers::of(game.load());
    engine::Node* button = point_button(game, row.button);
    ASSERT_NE(button, nullptr);
    // The buttons are pressable only on the characteristics view: the second toggle shows it.
    game.inventory().ChoiceEquip();
    game.inventory().ChoiceEquip();
    ASSERT_TRUE(game.scene().press(*button));
    EXPECT_TRUE(Numbers::of(game.load()) == plus(before, row.change));
  }
}

TEST(InventoryPoints, NoFreePointNoChange) {
  // The negative count matters: a handler that tested only for zero would go on spending from -1.
  for (const int stats : {0, -1}) {
    for (const Row& row : kRows) {
      SCOPED_TRACE(std::string(row.button) + " with " + std::to_string(stats));
      state::Save save = save_with({}, {});
      save.stats = stats;
      InventoryGame game(save);
      const Numbers before = Numbers::of(game.load());
      // Called by name, since with no free point the button itself would be switched off.
      EXPECT_TRUE(game.call(row.button));
      EXPECT_TRUE(Numbers::of(game.load()) == before);
    }
  }
}

// The refresh switches the buttons off only at the next frame; a second press before it finds no point.
TEST(InventoryPoints, TwoPressesWithinAFrameSpendTheLastPointOnce) {
  state::Save save = save_with({}, {});
  save.stats = 1;
  InventoryGame game(save);
  game.frames(1);
  game.inventory().ChoiceEquip();
  game.inventory().ChoiceEquip();
  engine::Node* button = point_button(game, "Handler_power");
  game.scene().press(*button);
  game.scene().press(*button);
  EXPECT_EQ(game.load().stats, 0);
  // The hero starts with 5 power, so one accepted press gives 6. Had the second press counted too,
  // this would be 7 and the free points -1.
  EXPECT_EQ(game.load().power, 6);
  EXPECT_EQ(game.load().stat_attack, 25 + 5);
}

TEST(InventoryPoints, SpentPointsShowInTheDerivedValuesOnTheNextFrame) {
  state::Save save = save_with({}, {});
  save.stats = 4;
  InventoryGame game(save);
  game.frames(1);
  // A copy, not a reference, so it keeps the old figures while the handlers change the live
  // record.
  const state::Load before = game.load();
  for (int i = 0; i < 3; ++i) game.call("Handler_power");
  game.call("Handler_health");
  // The handlers changed stat_attack, but attack is only worked out again on a frame.
  EXPECT_EQ(game.load().attack, before.attack);
  game.frames(1);
  EXPECT_EQ(game.load().stats, 0);
  // Three points of power give 3 x 5 attack and 3 x 1 defense; the fourth point gives the 50
  // health.
  EXPECT_EQ(game.load().attack, before.attack + 15);
  EXPECT_EQ(game.load().defense, before.defense + 3);
  EXPECT_EQ(game.load().health, before.health + 50);
  EXPECT_EQ(game.load().curHealth, before.curHealth);
  for (engine::Node* button : game.inventory().wiring().button_stats)
    EXPECT_FALSE(button->button->interactable());
}

TEST(InventoryPoints, TheToggleSwapsTheViewsAndTwoPressesBringTheFormerBack) {
  InventoryGame game(save_with({}, {}));
  const Wiring& w = game.inventory().wiring();
  engine::Node* toggle = w.canvas_inventory[0]->child("ChoiceEquip");
  ASSERT_NE(toggle, nullptr);
  // eq() must agree with the views throughout: true while the equipment is shown, false while the
  // characteristics are. Exactly one of the two is active at each step.
  ASSERT_FALSE(game.inventory().eq());
  // The screen opens on the characteristics, so the first press changes what is seen.
  EXPECT_FALSE(w.object_equip[0]->active());
  EXPECT_TRUE(w.object_stats[0]->active());

  ASSERT_TRUE(game.scene().press(*toggle));
  EXPECT_TRUE(game.inventory().eq());
  EXPECT_TRUE(w.object_equip[0]->active());
  EXPECT_FALSE(w.object_stats[0]->active());

  game.scene().press(*toggle);
  EXPECT_FALSE(game.inventory().eq());
  EXPECT_FALSE(w.object_equip[0]->active());
  EXPECT_TRUE(w.object_stats[0]->active());

  game.scene().press(*toggle);
  EXPECT_TRUE(game.inventory().eq());
  EXPECT_TRUE(w.object_equip[0]->active());
  EXPECT_FALSE(w.object_stats[0]->active());
}

}  // namespace
}  // namespace wq::inventory
