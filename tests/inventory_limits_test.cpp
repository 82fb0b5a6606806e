/*
 * Drives sums past either end of the 32-bit range through play, by running frames, selling an item
 * and finishing quests, and checks that the result rests on the limit. Each row supplies a save,
 * the steps to play and a pointer to the load field to read, so one loop serves all the rules.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace wq::inventory {
namespace {

using testing::InventoryGame;
using testing::save_with;
using Ids = std::vector<std::string>;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// k counts only cells of that name, from 0; null when there are too few.
engine::Node* bag_icon(InventoryGame& game, std::string_view id, std::size_t k) {
  for (engine::Node* cell : game.inventory().bag_cells()) {
    if (cell->name() == id && k-- == 0) return cell;
  }
  return nullptr;
}

// Whichever rule makes a sum, it stops at the edge of 32 bits instead of
// wrapping round to the other end.
TEST(InventoryLimits, EveryRulesSumStopsAtThe32BitEdge) {
  struct Case {
    const char* rule;
    state::Save save;
    std::function<void(InventoryGame&)> play;
    state::Tracked<int32_t> state::Load::*field;
    int32_t expected;
  };
  state::Save huge_base = save_with({}, {"axe02"});
  // Only 5 below the limit, so the worn axe02 is enough to pass it.
  huge_base.stat_attack = kMax - 5;
  state::Save lowest_base = save_with({}, {});
  lowest_base.stat_defense = kMin;
  state::Save trophies = save_with(Ids(5, "subject00"), {});
  trophies.money = kMax - 10;

  const Case cases[] = {
      {"attack: a worn axe on a huge base", huge_base, [](InventoryGame& g) { g.frames(1); },
       &state::Load::attack, kMax},
      {"defense: armour below the lowest base", lowest_base,
       [](InventoryGame& g) {
         // The base is already the lowest value, so a single point less would wrap round to the
         // highest.
         g.load().stat_armor = -1;
         g.frames(1);
       },
       &state::Load::defense, kMin},
      {"a sale into a nearly full purse", save_with({"sword00", "sword00"}, {}),
       [](InventoryGame& g) {
         // Leaves room for 50, less than the sword's price.
         g.load().money = kMax - 50;
         engine::Node* second = bag_icon(g, "sword00", 1);
         ASSERT_NE(second, nullptr);
         ASSERT_TRUE(g.scene().press(*second));
         ASSERT_TRUE(g.press("item_i/item_d"));
         // The selected sword went, not the first one.
         EXPECT_TRUE(second->destroyed());
         EXPECT_EQ(g.load().item, Ids{"sword00"});
         EXPECT_EQ(g.cells(), InventoryGame::bag_of({"sword00"}));
       },
       &state::Load::money, kMax},
      {"level rewards into a nearly full purse", trophies,
       [](InventoryGame& g) {
         g.call("Handler_quest1");
         EXPECT_EQ(g.load().money, kMax);
         // Finishing a quest with the purse already full must still move the quest on.
         g.call("Handler_quest0");
         EXPECT_EQ(g.load().system_quest, "subject01");
       },
       &state::Load::money, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    InventoryGame game(c.save);
    // A failed ASSERT inside a row's steps leaves only that lambda, so the field is still compared
    // afterwards.
    c.play(game);
    EXPECT_EQ(game.load().*c.field, c.expected);
  }
}

}  // namespace
}  // namespace wq::inventory
