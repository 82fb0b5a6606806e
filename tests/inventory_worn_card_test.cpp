/*
 * Opens the card of a worn piece from its slot icon, presses Remove or Sell, and checks where the
 * piece goes and what the hero has left. WornCardGame adds the first step to the shared fixture;
 * the tests then press buttons by path and compare bag cells, coins, hands and stats with a table
 * row. Taking a weapon off the right hand also clears the left, and the tests follow that rule
 * through bag room, sale price and returned pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace wq::inventory {
namespace {

using engine::Node;
using engine::Vec2;
using testing::InventoryGame;
using testing::save_with;
using Ids = std::vector<std::string>;

class WornCardGame : public InventoryGame {
 public:
  using InventoryGame::InventoryGame;

  // slot is an index into slot_icons(): 0 is the right hand, 1 the left, 2 the helmet and 3 the
  // armour. A failed assertion leaves this helper alone, so the test body goes on.
  void select_slot(std::size_t slot) {
    show_equipment();
    ASSERT_TRUE(scene().press(*inventory().slot_icons()[slot]));
  }
};

// `count` potions, to fill the bag up to a given number of items.
Ids potions(int count) { return Ids(static_cast<std::size_t>(count), "health00"); }

TEST(InventoryWornCard, RemoveAndSellExceptForTheQuestWeapons) {
  struct Case {
    Ids worn;
    std::size_t slot;
    const char* slot_word;
    Vec2 panel_size;
    float icon_y;
    float remove_y;
    Ids buttons;
  };
  const Case cases[] = {
      {{"helmet00"}, 2, "helmet", {340, 480}, 180, -130, {"item_r", "item_d"}},
      {{"knife00", "knife01"}, 1, "weapon2", {340, 480}, 180, -130, {"item_r", "item_d"}},
      {{"goblin00"}, 0, "weapon", {340, 480}, 180, -130, {"item_r", "item_d"}},
      {{"subject03"}, 0, "sword_halvik", {340, 410}, 150, -160, {"item_r"}},
      {{"subject04"}, 0, "knife_quessath", {340, 530}, 210, -220, {"item_r"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot_word);
    WornCardGame game(save_with({}, c.worn));
    game.select_slot(c.slot);
    EXPECT_EQ(game.inventory().card().item_type, c.slot_word);
    EXPECT_EQ(game.card_buttons(), c.buttons);
    EXPECT_EQ(game.card("item_i")->size, c.panel_size);
    EXPECT_EQ(game.card("item_i/item_icon")->position, (Vec2{-100, c.icon_y}));
    Node* remove = game.card("item_i/item_r");
    EXPECT_EQ(remove->position, (Vec2{0, c.remove_y}));
    EXPECT_EQ(remove->button->listeners[0].name, "Inventory.Item_remove");
    EXPECT_EQ(game.card("item_i/item_r/R_text")->text->text, "Remove");
    // Null on the quest weapons, whose cards carry no Sell button. The card_buttons() check above
    // already settles which rows must have one, so a missing button cannot slip past this
    // condition.
    if (Node* sell = game.card("item_i/item_d")) {
      EXPECT_EQ(sell->position, (Vec2{0, -190}));
      EXPECT_EQ(sell->button->listeners[0].name, "Inventory.Item_delete");
      EXPECT_EQ(game.card("item_i/item_d/D_text")->text->text, "Sell");
    }
  }
}

TEST(InventoryWornCard, TakingOffNeedsRoomForWhatComesBack) {
  // Everything that comes back must fit into sixteen cells, or nothing changes. Removing sword and
  // shield with 14 items in the bag gives 16 and works; with 15 it would give 17 and is refused.
  // Selling the sword brings back the shield alone, so 15 is fine, and selling the shield or
  // armour brings back nothing, so even 16 is.
  struct Case {
    const char* name;
    Ids worn;
    int bag;           // potions in the bag beforehand
    std::size_t slot;  // the icon pressed
    const char* button;
    Ids back;  // what joins the bag behind the potions
    int coins;
    bool refused;
    const char* right_hand;
    const char* left_hand;
    // Bare hands count 10, to which a weapon adds its value: 10 + 65 for sword00 is 75, and an
    // action that empties both hands returns to 10.
    int stat_weapon;
    int stat_armor;
  };
  const Case cases[] = {
      {"helmet into the last cell",
       {"helmet00"},
       15,
       2,
       "item_r",
       {"helmet00"},
       0,
       false,
       "none",
       "none",
       10,
       0},
      {"helmet into a full bag", {"helmet00"}, 16, 2, "item_r", {}, 0, true, "none", "none", 10, 10},
      {"sword and shield, two free",
       {"sword00", "shield00"},
       14,
       0,
       "item_r",
       {"sword00", "shield00"},
       0,
       false,
       "none",
       "none",
       10,
       0},
      {"sword and shield, one free",
       {"sword00", "shield00"},
       15,
       0,
       "item_r",
       {},
       0,
       true,
       "sword00",
       "shield00",
       75,
       10},
      {"left dagger alone",
       {"knife00", "knife01"},
       0,
       1,
       "item_r",
       {"knife01"},
       0,
       false,
       "knife00",
       "none",
       40,
       0},
      {"quest sword", {"subject03"}, 15, 0, "item_r", {"subject03"}, 0, false, "none", "none", 10, 0},
      {"sell the sword, shield into the last cell",
       {"sword00", "shield00"},
       15,
       0,
       "item_d",
       {"shield00"},
       400,
       false,
       "none",
       "none",
       10,
       0},
      {"sell the sword, no room for the shield",
       {"sword00", "shield00"},
       16,
       0,
       "item_d",
       {},
       0,
       true,
       "sword00",
       "shield00",
       75,
       10},
      {"sell the right dagger, left one back",
       {"knife00", "knife01"},
       0,
       0,
       "item_d",
       {"knife01"},
       300,
       false,
       "none",
       "none",
       10,
       0},
      {"sell the shield alone",
       {"sword00", "shield00"},
       16,
       1,
       "item_d",
       {},
       300,
       false,
       "sword00",
       "none",
       75,
       0},
      {"sell armour with a full bag", {"armor00"}, 16, 3, "item_d", {}, 400, false, "none", "none", 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WornCardGame game(save_with(potions(c.bag), c.worn));
    // Starting from nothing, the coins afterwards are the sale itself: 400 for sword00, its full
    // catalogue price.
    game.load().money = 0;
    game.select_slot(c.slot);
    ASSERT_TRUE(game.press(std::string("item_i/") + c.button));

    Ids bag = potions(c.bag);
    bag.insert(bag.end(), c.back.begin(), c.back.end());
    EXPECT_EQ(game.cells(), InventoryGame::bag_of(bag));
    EXPECT_EQ(game.inventory().has_bag(), static_cast<int>(bag.size()));
    EXPECT_EQ(game.load().item.size(), bag.size());
    EXPECT_EQ(game.load().money, c.coins);
    EXPECT_EQ(game.card("info") != nullptr, c.refused);
    if (c.refused) {
      EXPECT_EQ(game.card("info/I2_text")->text->text, message_text(Message::kBagFull).eng);
    }
    EXPECT_EQ(game.load().rightHand, c.right_hand);
    EXPECT_EQ(game.load().leftHand, c.left_hand);
    EXPECT_EQ(game.load().stat_weapon, c.stat_weapon);
    EXPECT_EQ(game.load().stat_armor, c.stat_armor);
    // The item card closes whether the action went through or was refused.
    EXPECT_EQ(game.card("item_i"), nullptr);
    EXPECT_EQ(game.inventory().slot_icons().size(), 10U);
  }
}

TEST(InventoryWornCard, TheLastPieceOffForgetsTheClass) {
  WornCardGame game(save_with({}, {"axe00", "helmet00"}));
  game.select_slot(0);
  ASSERT_TRUE(game.press("item_i/item_r"));
  // Weapon and armour classes are kept apart: the axe's goes with the axe, while the helmet still
  // holds the set class at heavy until it is sold.
  EXPECT_EQ(game.load().type_weapon, "none");
  EXPECT_EQ(game.load().type_set, "heavy");
  EXPECT_EQ(game.slots()[0], "empty_weapon");
  game.frames(1);
  game.select_slot(2);
  ASSERT_TRUE(game.press("item_i/item_d"));
  EXPECT_EQ(game.load().type_set, "none");
  EXPECT_EQ(game.load().equip, Ids{});
  EXPECT_EQ(game.slots(), testing::kBareSlots);
}

// Both icons are "knife_quessath"; only the worn key says which hand was pressed.
TEST(InventoryWornCard, TheQuestDaggerInBothHandsComesOffTheHandPressed) {
  struct Case {
    std::size_t slot;
    Ids back;
    const char* right_hand;
    const char* left_hand;
    int stat_weapon;
  };
  // The left dagger comes off alone and leaves 10 + 120 = 130; the right one brings the left with
  // it, so two daggers return and the stat falls to 10.
  for (const Case& c : {Case{1, {"subject04"}, "subject04", "none", 130},
                        Case{0, {"subject04", "subject04"}, "none", "none", 10}}) {
    SCOPED_TRACE(c.slot);
    WornCardGame game(save_with({}, {"subject04", "subject04"}));
    ASSERT_EQ(game.slots()[0], "subject04R");
    ASSERT_EQ(game.slots()[1], "subject04L");
    game.select_slot(c.slot);
    ASSERT_TRUE(game.press("item_i/item_r"));
    EXPECT_EQ(game.cells(), InventoryGame::bag_of(c.back));
    EXPECT_EQ(game.load().rightHand, c.right_hand);
    EXPECT_EQ(game.load().leftHand, c.left_hand);
    EXPECT_EQ(game.load().stat_weapon, c.stat_weapon);
    EXPECT_EQ(game.load().equip.size(), 2 - c.back.size());
  }
}

// The selections never write these words on a card with a Sell button; its card's fields with one of
// them sell nothing, where the helmet's own sells the helmet.
TEST(InventoryWornCard, ASlotWordWithoutASaleSellsNothing) {
  WornCardGame game(save_with({}, {"subject03", "helmet00"}));
  game.select_slot(2);
  // A copy, so the loop can change one word and keep the rest of a card that does sell.
  // sale_slot() answers with the slot's index, or -1 for no sale.
  const CardFields helmet = game.inventory().card();
  ASSERT_EQ(game.card_buttons(), (Ids{"item_r", "item_d"}));
  EXPECT_EQ(sale_slot(helmet, game.load()), 2);
  // subject03 is worn here, so sword_halvik names a weapon the hero really has on, and it is still
  // not for sale.
  for (const char* word : {"cloak", "sword_halvik", "knife_quessath", ""}) {
    SCOPED_TRACE(word);
    CardFields card = helmet;
    card.item_type = word;
    EXPECT_EQ(sale_slot(card, game.load()), -1);
  }
}

TEST(InventoryWornCard, TwoPressesOnOneWornCardActOnce) {
  struct Case {
    const char* first;
    const char* second;
    Ids bag;
    int coins;
  };
  // The first press decides: Remove brings back both pieces for no coins, Sell pays 400 once and
  // returns the shield, and the second press adds nothing in any of the four pairings.
  for (const Case& c : {Case{"item_i/item_r", "item_i/item_r", {"sword00", "shield00"}, 0},
                        Case{"item_i/item_d", "item_i/item_d", {"shield00"}, 400},
                        Case{"item_i/item_r", "item_i/item_d", {"sword00", "shield00"}, 0},
                        Case{"item_i/item_d", "item_i/item_r", {"shield00"}, 400}}) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    WornCardGame game(save_with({}, {"sword00", "shield00"}));
    game.select_slot(0);
    // Both found before either acts: an acting button takes the card off the screen.
    Node* first = game.card(c.first);
    Node* second = game.card(c.second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (Node* button : {first, second}) {
      // Copied and run directly, since the second button belongs to a card that the first has
      // taken down.
      const auto listeners = button->button->listeners;
      for (const auto& listener : listeners) listener.run();
    }
    EXPECT_EQ(game.cells(), InventoryGame::bag_of(c.bag));
    EXPECT_EQ(game.load().money, c.coins);
    EXPECT_EQ(game.load().stat_weapon, 10);
  }
}

}  // namespace
}  // namespace wq::inventory
