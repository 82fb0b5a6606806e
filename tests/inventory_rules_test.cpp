/*
 * Plays the bag the way a player would: an icon is pressed, then the button on the card it opens,
 * and the save record, bag cells, slots and overlay are compared with what the rules demand.
 * hero() builds a save, an InventoryGame is made from it, and use_or_equip() drives the two
 * presses. One table lists the refusals with their messages, another the gear that fits and the
 * slot it lands in; the other tests cover consumables, chests, the key and repeated items or
 * presses. Each case builds its own game, so none sees another's changes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace wq::inventory {
namespace {

using testing::InventoryGame;
using testing::save_with;
using Ids = std::vector<std::string>;

// A hero strong enough for anything the catalogue asks.
state::Save hero(Ids bag, Ids worn) {
  state::Save save = save_with(std::move(bag), std::move(worn));
  save.lvl = 10;
  save.power = 40;
  save.agility = 40;
  return save;
}

// Counts matches from zero: k goes down just when the name matches, because && stops at a failed
// comparison. With three health00 in the bag and k = 1, the first match tests 1 == 0 and leaves k
// at 0, and the second is returned. Too few matches give null.
engine::Node* bag_icon(InventoryGame& game, std::string_view id, std::size_t k = 0) {
  for (engine::Node* cell : game.inventory().bag_cells()) {
    if (cell->name() == id && k-- == 0) return cell;
  }
  return nullptr;
}

// The Use/Equip button of the bag card that pressing an icon opened.
engine::Node* card_action(InventoryGame& game) {
  engine::Node* panel = game.scene().overlay().child("item_i");
  return panel == nullptr ? nullptr : panel->child("item_e");
}

// Presses the k-th bag icon of the id, then Use/Equip on its card.
void use_or_equip(InventoryGame& game, std::string_view id, std::size_t k = 0) {
  // A fatal assertion returns from this helper alone, so the calling test still runs its own
  // checks after a failed press.
  engine::Node* icon = bag_icon(game, id, k);
  ASSERT_NE(icon, nullptr) << id;
  ASSERT_TRUE(game.scene().press(*icon));
  engine::Node* action = card_action(game);
  ASSERT_NE(action, nullptr) << id;
  ASSERT_TRUE(game.scene().press(*action));
}

// The body of the message card on screen; none when no message card is open.
std::optional<std::string> message_shown(InventoryGame& game) {
  engine::Node* panel = game.scene().overlay().child("info");
  if (panel == nullptr) return std::nullopt;
  engine::Node* body = panel->child("I2_text");
  // An empty text still gives a filled optional, which keeps a card with nothing written on it
  // apart from no card at all. The test with another language relies on that.
  return body != nullptr && body->text ? std::optional(body->text->text) : std::nullopt;
}

// Shows the characteristics view, so that a switch to the equipment view can be seen.
void show_stats_view(InventoryGame& game) {
  game.call("ChoiceEquip");
  game.call("ChoiceEquip");
  // These checks fix the starting point. If the equipment view were already up, a later
  // equipment_view_shown() would be true without the action having switched anything.
  ASSERT_FALSE(game.inventory().eq());
  ASSERT_TRUE(game.inventory().wiring().object_stats[0]->active());
}

// Wants three signs to agree, but samples just the first object of each group; the others are not
// looked at.
bool equipment_view_shown(InventoryGame& game) {
  const Wiring& w = game.inventory().wiring();
  return game.inventory().eq() && w.object_equip[0]->active() && !w.object_stats[0]->active();
}

// What a refusal must leave as it was.
struct Held {
  // The node vectors compare by pointer, so cells rebuilt with the same items count as a change,
  // as do two equal potions that trade places.
  Ids item, equip;
  std::vector<std::string> slots;
  std::string type_set, type_weapon;
  std::vector<engine::Node*> cells, slot_icons;

  static Held of(InventoryGame& game) {
    const state::Load& l = game.load();
    return {l.item,
            l.equip,
            {l.rightHand, l.leftHand, l.helmet, l.armor, l.leggings, l.boots, l.bracers},
            l.type_set,
            l.type_weapon,
            game.inventory().bag_cells(),
            game.inventory().slot_icons()};
  }
  bool operator==(const Held&) const = default;
};

// The trailing numbers may be left off and then stay at hero()'s 10, 40 and 40. They are filled in
// order, so a row that lowers agility has to spell out level and strength too.
struct Refusal {
  const char* why;
  Ids worn;
  const char* item;
  Message message;
  int lvl = 10, power = 40, agility = 40;
};

// Where a requirement fails, it fails by one: sword01 asks for level 5, strength 13 and agility
// 11, and its row gives 5, 12 and 11. The potion, chest and scroll answer with kLowLevel even if
// strength is what is missing, as the scroll's row with strength 4 shows, while gear, the key and
// the quest weapons answer with kRequirements.
const Refusal kRefusals[] = {
    {"potion a level too high", {}, "health01", Message::kLowLevel, 4},
    {"chest a level too high", {}, "chest01", Message::kLowLevel, 4},
    {"scroll a point of strength short", {}, "scroll00", Message::kLowLevel, 10, 4},
    {"sword a point of strength short", {}, "sword01", Message::kRequirements, 5, 12, 11},
    {"dagger a point of agility short", {}, "knife01", Message::kRequirements, 5, 9, 20},
    {"key a level too high", {}, "subject02", Message::kRequirements, 0},
    {"quest sword a level too high", {}, "subject03", Message::kRequirements, 9},
    {"quest dagger a point of agility short", {}, "subject04", Message::kRequirements, 10, 40, 37},
    // Requirements come before the class: this dagger would also be of the wrong class.
    {"requirements before class", {"sword00"}, "knife02", Message::kRequirements, 9},
    // The class comes before the slot: the right hand is taken as well.
    {"dagger beside a sword", {"sword00"}, "knife00", Message::kOtherClass},
    {"light armour beside heavy", {"helmet00"}, "armor10", Message::kOtherClass},
    {"axe beside light armour", {"boots10"}, "axe00", Message::kOtherClass},
    {"quest dagger beside a sword", {"sword00"}, "subject04", Message::kOtherClass},
    {"second sword", {"sword00"}, "sword01", Message::kWeaponWorn},
    {"mace beside the quest sword", {"subject03"}, "goblin00", Message::kWeaponWorn},
    {"second axe", {"axe00"}, "axe01", Message::kWeaponWorn},
    {"third dagger", {"knife00", "knife01"}, "knife02", Message::kWeaponWorn},
    {"quest dagger beside two daggers", {"knife00", "knife01"}, "subject04", Message::kWeaponWorn},
    {"shield with no weapon", {}, "shield00", Message::kShieldNeedsSword},
    {"shield beside a dagger", {"knife00"}, "shield00", Message::kShieldNeedsSword},
    {"shield beside an axe", {"axe00"}, "goblin01", Message::kShieldNeedsSword},
    {"shield beside the quest sword", {"subject03"}, "shield00", Message::kQuestSword},
    {"second shield", {"sword00", "shield00"}, "chitin01", Message::kShieldWorn},
    {"second helmet", {"helmet00"}, "helmet01", Message::kHelmetWorn},
    {"second armor", {"armor10"}, "armor11", Message::kArmorWorn},
    {"second leggings", {"goblin04"}, "chitin04", Message::kLeggingsWorn},
    {"second boots", {"boots00"}, "boots02", Message::kBootsWorn},
    {"second bracers", {"bracers10"}, "bracers12", Message::kBracersWorn},
};

TEST(InventoryRules, EveryRefusalNamesItsReasonAndChangesNothing) {
  for (const Refusal& c : kRefusals) {
    SCOPED_TRACE(c.why);
    state::Save save = hero({c.item, "sword02"}, c.worn);
    save.lvl = c.lvl;
    save.power = c.power;
    save.agility = c.agility;
    InventoryGame game(save);
    show_stats_view(game);
    // Taken after the change of view, so that anything the change redraws is not put down to the
    // refusal.
    const Held before = Held::of(game);

    use_or_equip(game, c.item);

    EXPECT_EQ(game.inventory().last_message(), c.message);
    EXPECT_EQ(message_shown(game), std::optional(message_text(c.message).eng));
    EXPECT_EQ(game.scene().overlay().child("item_i"), nullptr);
    EXPECT_TRUE(Held::of(game) == before);
    // Only the requirement test stops ahead of the switch to the equipment view.
    const bool requirements = c.message == Message::kLowLevel || c.message == Message::kRequirements;
    EXPECT_EQ(equipment_view_shown(game), !requirements);
  }
}

// cell indexes three parallel lists: the slot icons, the fixture's slots() and kSlotFields, which
// runs right hand, left hand, helmet, armor, leggings, boots, bracers. worn_key is the name
// slots() reports, which for a dagger ends in the letter of its hand.
struct Fit {
  const char* why;
  Ids worn;
  const char* item;
  int cell;
  const char* worn_key;
};

const Fit kFits[] = {
    {"any class on a bare hero", {}, "axe02", 0, "axe02"},
    {"light helmet on a bare hero", {}, "helmet10", 2, "helmet10"},
    {"same class", {"armor10"}, "helmet10", 2, "helmet10"},
    {"dagger into the free right hand", {}, "knife00", 0, "knife00R"},
    {"second dagger into the left hand", {"knife00"}, "knife01", 1, "knife01L"},
    {"shield beside a sword", {"sword00"}, "shield00", 1, "shield00"},
    {"set shield beside a mace", {"goblin00"}, "goblin01", 1, "goblin01"},
    // A shield has no class of its own: it does not look at the class of the armour worn.
    {"shield beside a sword and light armour", {"sword00", "armor10"}, "chitin01", 1, "chitin01"},
    {"quest sword", {}, "subject03", 0, "subject03"},
    {"quest dagger into the free right hand", {}, "subject04", 0, "subject04R"},
    {"quest dagger beside a dagger", {"knife00"}, "subject04", 1, "subject04L"},
    {"medium set piece beside a mace", {"chitin00"}, "goblin06", 6, "goblin06"},
};

// The record's slot field of each slot cell.
state::Tracked<std::string> state::Load::*const kSlotFields[] = {
    &state::Load::rightHand, &state::Load::leftHand, &state::Load::helmet, &state::Load::armor,
    &state::Load::leggings,  &state::Load::boots,    &state::Load::bracers};

TEST(InventoryRules, GearLeavesTheBagForItsSlot) {
  for (const Fit& c : kFits) {
    SCOPED_TRACE(c.why);
    InventoryGame game(hero({"health00", c.item, "scroll00"}, c.worn));
    show_stats_view(game);
    // Both nodes are fetched before the action because the checks below ask these very nodes, not
    // their replacements, whether they were destroyed.
    engine::Node* icon = bag_icon(game, c.item);
    engine::Node* empty_slot = game.inventory().slot_icons()[static_cast<std::size_t>(c.cell)];

    use_or_equip(game, c.item);

    EXPECT_EQ(game.inventory().last_message(), std::nullopt);
    EXPECT_EQ(message_shown(game), std::nullopt);
    EXPECT_EQ(game.scene().overlay().child("item_i"), nullptr);
    EXPECT_EQ(game.slots()[static_cast<std::size_t>(c.cell)], c.worn_key);
    EXPECT_EQ(game.load().equip.back(), c.item);
    // The record keeps the plain id even for a dagger: rightHand holds knife00 while slots() says
    // knife00R.
    EXPECT_EQ(game.load().*kSlotFields[c.cell], c.item);
    EXPECT_EQ(game.load().item, (Ids{"health00", "scroll00"}));
    EXPECT_EQ(game.cells(), InventoryGame::bag_of({"health00", "scroll00"}));
    EXPECT_EQ(game.inventory().has_bag(), 2);
    EXPECT_TRUE(icon->destroyed());
    EXPECT_TRUE(empty_slot->destroyed());
    EXPECT_TRUE(equipment_view_shown(game));
    // The cells closed up: the scroll took the place the piece left.
    EXPECT_EQ(bag_icon(game, "scroll00")->position, (engine::Vec2{130, -55}));
  }
}

TEST(InventoryRules, ARefusalInAnotherLanguageShowsAnEmptyMessage) {
  state::Save save = hero({"helmet01"}, {"helmet00"});
  // The refusal does not depend on the language: it still records its reason and opens its card,
  // and just the body comes out empty.
  save.lang = "none";
  InventoryGame game(save);
  use_or_equip(game, "helmet01");
  EXPECT_EQ(game.inventory().last_message(), Message::kHelmetWorn);
  EXPECT_EQ(message_shown(game), std::optional<std::string>(""));
  EXPECT_EQ(game.load().item, Ids{"helmet01"});
}

TEST(InventoryRules, RequiredValuesEqualToTheHerosPass) {
  state::Save save = hero({"sword01"}, {});
  // Exactly what sword01 asks for. With strength 12 instead of 13 the same sword is refused in
  // kRefusals, so the comparison lets equal values through.
  save.lvl = 5;
  save.power = 13;
  save.agility = 11;
  InventoryGame game(save);
  use_or_equip(game, "sword01");
  EXPECT_EQ(game.inventory().last_message(), std::nullopt);
  EXPECT_TRUE(game.load().item.empty());
}

TEST(InventoryRules, PotionsHealByAShareOfHealthAndNeverPastIt) {
  struct Case {
    const char* potion;
    int health;
    int cur;
    int want;
  };
  // health00 restores 20 percent of full health and health01 40 percent, with the fraction
  // dropped: 333 gives 66 and 133. The sum stops at full health, so 240 + 50 ends at 250 and not
  // 290.
  const Case cases[] = {
      {"health00", 250, 100, 150}, {"health01", 250, 100, 200}, {"health00", 250, 240, 250},
      {"health00", 250, 250, 250},  // spent even at full health
      {"health00", 333, 0, 66},    {"health01", 333, 0, 133},   {"health01", 333, 200, 333},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.potion) + " at " + std::to_string(c.cur) + "/" + std::to_string(c.health));
    state::Save save = hero({c.potion, "sword00"}, {});
    save.health = c.health;
    save.stat_health = c.health;
    save.curHealth = c.cur;
    InventoryGame game(save);
    use_or_equip(game, c.potion);
    EXPECT_EQ(game.load().curHealth, c.want);
    EXPECT_EQ(game.load().item, Ids{"sword00"});
    EXPECT_EQ(game.cells(), InventoryGame::bag_of({"sword00"}));
    EXPECT_TRUE(equipment_view_shown(game));
  }
}

TEST(InventoryRules, TheScrollGivesHalfALevelsExperiencePastTheLevel) {
  struct Case {
    int exp;
    int cur;
    int want;
  };
  // Half of exp is added, rounded down: 333 gives 166. From 90 of 100 the scroll leads to 140, so
  // the sum is not capped at exp, and exp itself stays at 100.
  for (const Case c : {Case{100, 90, 140}, Case{333, 0, 166}}) {
    state::Save save = hero({"scroll00"}, {});
    save.exp = c.exp;
    save.curExp = c.cur;
    InventoryGame game(save);
    use_or_equip(game, "scroll00");
    EXPECT_EQ(game.load().curExp, c.want) << c.exp;
    EXPECT_EQ(game.load().exp, c.exp);
    EXPECT_TRUE(game.load().item.empty());
  }
}

TEST(InventoryRules, TheSuitDressesTheHeroInBlack) {
  InventoryGame game(hero({"suit00", "suit00"}, {}));
  use_or_equip(game, "suit00");
  EXPECT_EQ(game.load().suit, "black");
  EXPECT_EQ(game.load().item, Ids{"suit00"});
}

TEST(InventoryRules, AChestGivesThePieceOfItsRollInTheCellItFreed) {
  struct Case {
    const char* chest;
    int roll;
    const char* piece;
  };
  // The roll picks the piece within the chest's set and matches the last digit of its id: chest00
  // with roll 6 gives goblin06.
  const Case cases[] = {{"chest00", 0, "goblin00"},
                        {"chest00", 6, "goblin06"},
                        {"chest01", 1, "chitin01"},
                        {"chest01", 5, "chitin05"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.chest) + " rolls " + std::to_string(c.roll));
    InventoryGame game(hero({"sword00", c.chest, "helmet00"}, {}));
    // Scripted before the press, since the chest rolls while it is being used. scripted_left() at
    // zero then shows that the number was drawn.
    game.run->random.script("chest", {c.roll});
    use_or_equip(game, c.chest);
    // The piece stands behind the last item, and the cells have closed up around the chest's place.
    EXPECT_EQ(game.cells(), InventoryGame::bag_of({"sword00", "helmet00", c.piece}));
    EXPECT_EQ(game.load().item, (Ids{"sword00", "helmet00", c.piece}));
    EXPECT_EQ(game.inventory().has_bag(), 3);
    EXPECT_EQ(bag_icon(game, c.piece)->position, (engine::Vec2{230, -55}));
    EXPECT_EQ(game.run->random.scripted_left("chest"), 0U);
  }
}

TEST(InventoryRules, TheKeyAlwaysSetsTheMainQuestToItsSecondStep) {
  // 3 is not among them: the restore's layout finishes chapter one's hand-over and leaves 4.
  for (const int before : {0, 1, 4}) {
    state::Save save = hero({"subject02", "sword00"}, {"helmet00"});
    // The key assigns the step and does not advance it: from 4 the quest goes back to 2.
    save.quest_varo = before;
    InventoryGame game(save);
    show_stats_view(game);
    use_or_equip(game, "subject02");
    EXPECT_EQ(game.load().quest_varo, 2) << before;
    EXPECT_EQ(game.load().item, Ids{"sword00"});
    EXPECT_EQ(game.cells(), InventoryGame::bag_of({"sword00"}));
    EXPECT_EQ(game.load().helmet, "helmet00");
    EXPECT_TRUE(equipment_view_shown(game));
  }
}

TEST(InventoryRules, UsingOneOfSeveralIdenticalItemsTakesOnlyThatOne) {
  InventoryGame game(hero({"health00", "health00", "health00", "scroll00"}, {}));
  engine::Node* first = bag_icon(game, "health00", 0);
  engine::Node* second = bag_icon(game, "health00", 1);
  engine::Node* third = bag_icon(game, "health00", 2);
  // Uses the middle potion, which tells removal by icon from removal of the first matching id: the
  // records would look alike, but the nodes would not.
  use_or_equip(game, "health00", 1);

  EXPECT_TRUE(second->destroyed());
  const std::vector<engine::Node*>& cells = game.inventory().bag_cells();
  ASSERT_EQ(cells.size(), 16U);
  EXPECT_EQ(cells[0], first);
  EXPECT_EQ(cells[1], third);
  EXPECT_EQ(game.cells(), InventoryGame::bag_of({"health00", "health00", "scroll00"}));
  EXPECT_EQ(game.load().item, (Ids{"health00", "health00", "scroll00"}));
  EXPECT_EQ(third->position, (engine::Vec2{130, -55}));
}

// Two presses on one card within a frame: the card is closed by the first, and the second does nothing.
// Two presses delivered to the potion's card on screen before the frame ends
// (a mouse and a touch of one tap) drink it once: the second finds it closed.
TEST(InventoryRules, ASecondPressOnTheSameCardActsOnce) {
  state::Save save = hero({"health00", "health00"}, {});
  save.curHealth = 10;
  InventoryGame game(save);
  ASSERT_TRUE(game.scene().press(*bag_icon(game, "health00")));
  engine::Node* use = game.card("item_i/item_e");
  ASSERT_NE(use, nullptr);
  // Copied and run directly, with no frame in between: the first round closes the card, and the
  // second must still have a list to run that does not belong to it.
  const auto listeners = use->button->listeners;
  for (int press = 0; press < 2; ++press) {
    for (const auto& listener : listeners) listener.run();
  }
  game.frames(1);
  // One potion takes 10 to 60; a second drink would have made it 110 and emptied the bag.
  EXPECT_EQ(game.load().curHealth, 60);
  EXPECT_EQ(game.load().item, Ids{"health00"});
  EXPECT_EQ(game.inventory().has_bag(), 1);
  EXPECT_EQ(game.card("item_i"), nullptr);
}

}  // namespace
}  // namespace wq::inventory
