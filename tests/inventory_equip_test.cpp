/*
 * Wears and empties equipment through the inventory's handlers, then checks that the load state,
 * the value entries per slot and the slot icons agree. Each case starts from a save that names
 * what is already worn. The slot icons keep a fixed order, with the weapon at 0, the shield or
 * second dagger at 1 and the helmet at 2, and the checks index by it. The load state's weapon and
 * class fields change at once, while the derived attack waits for the next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace wq::inventory {
namespace {

using testing::InventoryGame;
using testing::save_with;
using testing::slots_with;
using Ids = std::vector<std::string>;

TEST(InventoryEquip, ASecondDaggerGoesIntoTheLeftHand) {
  InventoryGame game(save_with({}, {"knife00"}));
  // Kept from before the call, so the replaced icon can still be checked once the list holds the
  // new one.
  engine::Node* empty_left = game.inventory().slot_icons()[1];
  ASSERT_TRUE(game.call("Equip_knife01L"));

  EXPECT_EQ(game.load().leftHand, "knife01");
  EXPECT_EQ(game.load().type_weapon, "knife");
  EXPECT_EQ(game.load().type_set, "light");
  EXPECT_EQ(game.load().equip, (Ids{"knife00", "knife01"}));
  EXPECT_EQ(game.inventory().item_stat_weapon()[1], 60);
  EXPECT_EQ(game.load().stat_weapon, 10 + 30 + 60);
  const engine::Node& icon = *game.inventory().slot_icons()[1];
  EXPECT_EQ(icon.name(), "knife01L");
  EXPECT_EQ(icon.position, (engine::Vec2{70, 0}));
  EXPECT_EQ(icon.size, (engine::Vec2{60, 60}));
  EXPECT_EQ(icon.picture, "item_04");
  // The empty-slot icon it replaced is gone from the screen.
  EXPECT_TRUE(empty_left->destroyed());
  EXPECT_EQ(game.inventory().slot_icons().size(), 10U);
}

TEST(InventoryEquip, ShieldsAddDefenseAndLeaveTheClassAlone) {
  struct Case {
    const char* shield;
    int value;
  };
  for (const Case c : {Case{"shield02", 30}, Case{"goblin01", 8}, Case{"chitin01", 16}}) {
    SCOPED_TRACE(c.shield);
    InventoryGame game(save_with({}, {"sword00", "armor10"}));  // a light armour beside a sword
    ASSERT_TRUE(game.inventory().Equip(c.shield));
    // A shield's value is stored at index 1 of the weapon entries but counts towards defense:
    // goblin01 gives 10 from the armour + 8 = 18 in stat_armor.
    EXPECT_EQ(game.inventory().item_stat_weapon()[1], c.value);
    EXPECT_EQ(game.load().stat_armor, 10 + c.value);
    EXPECT_EQ(game.load().type_set, "light");
    EXPECT_EQ(game.load().type_weapon, "sword");
  }
}

// The steps build on each other. The helmet keeps the class at "medium" once the sword is gone,
// and the shield is put back before the helmet comes off, so that the last check has a worn shield
// to disregard.
TEST(InventoryEquip, EmptyingSlotsForgetsTheClassOnlyWhenNoWeaponOrArmourIsLeft) {
  InventoryGame game(save_with({}, {"sword00", "shield00", "goblin02"}));
  game.call("Equip_empty_weapon");
  EXPECT_EQ(game.load().rightHand, "none");
  EXPECT_EQ(game.load().type_weapon, "none");
  EXPECT_EQ(game.load().type_set, "medium");

  game.call("Equip_empty_shield");  // never looks at the class
  EXPECT_EQ(game.load().type_set, "medium");
  game.inventory().Equip("shield00");

  game.call("Equip_empty_helmet");
  EXPECT_EQ(game.load().type_set, "none");  // the shield still worn does not count
  EXPECT_EQ(game.load().leftHand, "shield00");
  EXPECT_EQ(game.slots(), slots_with({{1, "shield00"}}));
  // An emptied slot's entry keeps the value last worn there.
  EXPECT_EQ(game.inventory().item_stat_weapon()[0], 65);
  EXPECT_EQ(game.inventory().item_stat_armor()[0], 8);
}

TEST(InventoryEquip, CloakRingAndAmuletChangeOnlyTheirIcon) {
  InventoryGame game(save_with({}, {"axe00", "helmet00"}));
  const state::Load before = game.load();
  for (const char* slot : {"cloak", "ring", "amulet"}) game.call(std::string("Equip_empty_") + slot);
  EXPECT_EQ(game.load().type_set, before.type_set);
  EXPECT_EQ(game.load().equip, before.equip);
  EXPECT_EQ(game.slots(), slots_with({{0, "axe00"}, {2, "helmet00"}}));
}

TEST(InventoryEquip, WearingShowsInTheDerivedValuesOnTheNextFrame) {
  InventoryGame game(save_with({}, {}));
  // One frame has to run first, so that the attack being compared is already a derived value.
  game.frames(1);
  const int attack = game.load().attack;
  game.call("Equip_axe02");
  EXPECT_EQ(game.load().attack, attack);
  game.frames(1);
  EXPECT_EQ(game.load().attack, attack + 240);
}

}  // namespace
}  // namespace wq::inventory
