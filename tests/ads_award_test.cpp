/*
 * Plays the gift chooser in a running hub and checks what reaches the save. Action5 opens the
 * screen, a Reward button makes the choice, and Exit grants it and leaves. Results are read back
 * through hub.load(), while the marks show which option is chosen. Pressing Exit without a choice
 * takes the coins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/award.h"
#include "hub_fixture.h"

namespace wq::ads {
namespace {

using engine::Vec2;
using hub::testing::english;
using hub::testing::HubGame;

using Ids = std::vector<std::string>;

engine::Node* option(HubGame& hub, const std::string& name) { return hub.scene().canvas().find(name); }
Award& award(HubGame& hub) { return *hub.scene().controller<Award>(); }

// One flag for each option in the order Reward0, Reward1, Reward2, which grant coins, a scroll and
// a chest. All three must exist in the scene, each with its mark.
std::vector<bool> marks(HubGame& hub) {
  std::vector<bool> shown;
  for (int i = 0; i < 3; ++i)
    shown.push_back(option(hub, "Reward" + std::to_string(i))->child("mark")->active());
  return shown;
}

TEST(GiftChooser, TheTakeButtonHandsTheChosenGiftOverAndGoesBackToTheMap) {
  state::Save save = english();
  save.lvl = 5;
  HubGame hub(save);
  hub.frames(1);
  hub.call("Action5");
  EXPECT_EQ(marks(hub), (std::vector<bool>{true, false, false}));
  ASSERT_TRUE(hub.press(option(hub, "Reward2")));
  EXPECT_EQ(award(hub).loot, "equip");
  EXPECT_EQ(marks(hub), (std::vector<bool>{false, false, true}));
  ASSERT_TRUE(hub.press(option(hub, "Exit")));
  EXPECT_EQ(hub.load().item, Ids{"chest01"});
  EXPECT_EQ(hub.load().loot, Ids{});
  EXPECT_EQ(hub.load().loot_money, 0);
  EXPECT_EQ(hub.load().money, 0);
  EXPECT_EQ(hub.camera(), (Vec2{0, 0}));
  // Gone with the screen, so one press takes one gift.
  EXPECT_FALSE(hub.press(option(hub, "Exit")));

  // The next visit starts at the coins.
  hub.call("Action5");
  EXPECT_EQ(marks(hub), (std::vector<bool>{true, false, false}));
  ASSERT_TRUE(hub.press(option(hub, "Exit")));
  EXPECT_EQ(hub.load().money, 2000);
  EXPECT_EQ(hub.load().item, Ids{"chest01"});
}

TEST(GiftChooser, EachChoiceGrantsTheGiftOfTheHerosLevel) {
  // The gifts change between levels 4 and 5: 1000 coins become 2000 and chest00 becomes chest01,
  // while the scroll stays the same. The bag column is how many items are held beforehand; with 15
  // one more fits, and with 16 the coins still arrive.
  const struct {
    int32_t lvl;
    const char* choice;
    std::size_t bag;
    int32_t coins;
    const char* item;
  } cases[] = {
      {4, "Reward0", 0, 1000, nullptr},  {5, "Reward0", 0, 2000, nullptr}, {4, "Reward1", 0, 0, "scroll00"},
      {5, "Reward1", 0, 0, "scroll00"},  {4, "Reward2", 0, 0, "chest00"},  {5, "Reward2", 0, 0, "chest01"},
      {10, "Reward2", 15, 0, "chest01"},  // the last free cell
      {1, "Reward0", 16, 1000, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.choice) + " at level " + std::to_string(c.lvl) + ", bag " +
                 std::to_string(c.bag));
    state::Save save = english();
    save.lvl = c.lvl;
    // Starting above zero tells adding from overwriting: a gift of 1000 coins must leave 1007, and
    // an item must leave 7.
    save.money = 7;
    save.item.assign(c.bag, "health00");
    HubGame hub(save);
    hub.frames(1);
    hub.call("Action5");
    ASSERT_TRUE(hub.press(option(hub, c.choice)));
    ASSERT_TRUE(hub.press(option(hub, "Exit")));
    EXPECT_EQ(hub.load().money, 7 + c.coins);
    Ids bag(c.bag, "health00");
    if (c.item != nullptr) bag.emplace_back(c.item);
    EXPECT_EQ(hub.load().item, bag);
  }
}

// A choice made before the bag filled up: the choice screen then offers coins alone, and coins are what
// the take button gives.
TEST(GiftChooser, AFullBagTakesTheCoinsWhateverWasChosen) {
  state::Save save = english();
  save.lvl = 5;
  save.item.assign(16, "health00");
  HubGame hub(save);
  hub.frames(1);
  // Calls the handler directly, because the screen is not open yet and, once it is, the full bag
  // hides this option.
  hub.scene().call_handler("Award.Reward2");
  hub.call("Action5");
  EXPECT_FALSE(option(hub, "Reward2")->visible());
  ASSERT_TRUE(hub.press(option(hub, "Exit")));
  EXPECT_EQ(hub.load().money, 2000);
  EXPECT_EQ(hub.load().item.size(), 16U);
  EXPECT_EQ(hub.load().loot, Ids{});
}

}  // namespace
}  // namespace wq::ads
