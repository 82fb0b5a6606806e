/*
 * Boots a game from a small save, presses bag icons and card buttons, and compares the overlay
 * nodes, the card's record and the load state with tables of expected values. CardGame supplies
 * the two ways in: select() and press() go through the scene's own press check, while
 * run_listeners() calls a button's listeners directly. Table rows boot a game of their own, so
 * nothing leaks from one row to the next. Within a game the card's record outlives the card, which
 * is why several cases open two items in a row. The last cases skip the cards and call EquipItem
 * and AddItem by item number.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "card_taps.h"
#include "engine/view.h"
#include "inventory_fixture.h"

namespace wq::inventory {
namespace {

using engine::Node;
using engine::Vec2;
using testing::InventoryGame;
using testing::save_with;
using Ids = std::vector<std::string>;

// The bag and its cards, pressed the way the engine presses them.
class CardGame : public InventoryGame {
 public:
  using InventoryGame::InventoryGame;

  // Returns the k-th cell of that name, counting from 0, or null when there are fewer. The name is
  // compared first, so k drops only on a match: with k = 1 the first "subject00" lowers it to 0
  // and the second is returned.
  Node* bag_icon(std::string_view id, std::size_t k = 0) {
    for (Node* cell : inventory().bag_cells()) {
      if (cell->name() == id && k-- == 0) return cell;
    }
    return nullptr;
  }
  // A failed ASSERT leaves only this helper, not the calling test, so the caller's next lines
  // still run after a failed selection.
  void select(std::string_view id, std::size_t k = 0) {
    Node* icon = bag_icon(id, k);
    ASSERT_NE(icon, nullptr) << id;
    ASSERT_TRUE(scene().press(*icon));
  }
  // What the card's button does, run the way a second finger would in the same frame: past the engine's
  // check that the button is still on screen.
  void run_listeners(std::string_view path) {
    Node* node = card(path);
    ASSERT_NE(node, nullptr) << path;
    // The loop walks a copy, so it does not depend on the node's own list while a listener closes
    // the card the node belongs to.
    const auto listeners = node->button->listeners;
    for (const auto& listener : listeners) listener.run();
  }
  // The "<no text>" result keeps a missing node, or one without a text part, apart from a label
  // that is there but empty; the language cases compare with "" and rely on the difference.
  std::string text(std::string_view path) {
    Node* node = card(path);
    return node != nullptr && node->text ? node->text->text : "<no text>";
  }
};

// The card's record is filled over the previous one, not reset, so a field the second item lacks
// still holds the first item's value. In the row of axe02 and then subject02, the price 4800 and
// the class "heavy" both come from the axe, though the key is what the card shows.
TEST(InventoryCards, ASelectionKeepsWhatTheNewItemLacks) {
  struct Case {
    const char* first;
    const char* second;
    const char* set;
    const char* item_type;
    const char* item_subtype;
    int price;
    int lvl, power, agility;
    Ids buttons;
    const char* action_label;
  };
  // The expected values mix both items. After sword02, the trophy's row keeps level 10, power 21
  // and agility 19 from the sword, but its price of 100 is its own.
  const Case cases[] = {
      // A shield has no class: the axe's stays, and no rule of a shield reads it.
      {"axe00", "goblin01", "heavy", "CanUseCanSell", "shield", 200, 1, 7, 6, {"item_e", "item_d"}, "Equip"},
      // The quest sword has neither price nor kind; its card goes by its flags alone.
      {"health00", "subject03", "medium", "sword_halvik", "item", 100, 10, 26, 24, {"item_e"}, "Equip"},
      // A trophy has no requirements; its card offers Sell only, at its own price.
      {"sword02", "subject00", "medium", "NoUseCanSell", "subject", 100, 10, 21, 19, {"item_d"}, ""},
      // The key has no price and no class.
      {"axe02", "subject02", "heavy", "CanUseNoSell", "key", 4800, 1, 5, 5, {"item_e"}, "Use"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    CardGame game(save_with({c.first, c.second}, {}));
    game.select(c.first);
    // The first card has to be closed before the second selection, because its backdrop covers the
    // bag icons. Closing it leaves the record filled, and that is what the second selection starts
    // from.
    ASSERT_TRUE(game.press("item_c"));
    game.frames(1);
    game.select(c.second);

    const CardFields& f = game.inventory().card();
    EXPECT_EQ(f.set, c.set);
    EXPECT_EQ(f.item_type, c.item_type);
    EXPECT_EQ(f.item_subtype, c.item_subtype);
    EXPECT_EQ(f.item_price, c.price);
    EXPECT_EQ(f.item_lvl, c.lvl);
    EXPECT_EQ(f.item_power, c.power);
    EXPECT_EQ(f.item_agility, c.agility);
    EXPECT_EQ(f.item_load, c.second);
    // Compares node pointers, so the record must refer to the very icon that was pressed and not
    // just to one of the same name.
    EXPECT_EQ(f.item_object, game.bag_icon(c.second));
    EXPECT_EQ(f.item_number, items::find(c.second)->number);
    EXPECT_EQ(game.card_buttons(), c.buttons);
    // An empty label in the table stands for a card without item_e. The lookup would then give
    // "<no text>", so it is skipped; the button list above has already shown that the button is
    // absent.
    if (*c.action_label != '\0') {
      EXPECT_EQ(game.text("item_i/item_e/E_text"), c.action_label);
    }
  }
}

// With a language the item texts do not know, the name and description stay those of the item
// shown before, while the picture, the buttons and the sale follow the new item.
TEST(InventoryCards, AnUnknownLanguageKeepsTheOldNameButTheNewPictureAndButtons) {
  CardGame game(save_with({"sword00", "subject00"}, {}));
  game.select("sword00");
  ASSERT_TRUE(game.press("item_c"));
  game.frames(1);
  // Changed only after the first card was filled in English; otherwise there would be no older
  // name and description to keep.
  game.load().lang = "klingon";
  game.select("subject00");

  EXPECT_EQ(game.inventory().card().item_name, "Simple sword");
  EXPECT_EQ(game.text("item_i/I_text"), "Simple sword");
  // Name and description are kept together: the trophy's card still shows the sword's "Attack:
  // 65".
  EXPECT_EQ(game.text("item_i/item_i2/I_text"), game.inventory().card().item_descript);
  EXPECT_NE(game.inventory().card().item_descript.find("Attack: 65"), std::string::npos);
  EXPECT_EQ(game.card("item_i/item_icon")->picture, "item_60");
  EXPECT_EQ(game.card_buttons(), Ids{"item_d"});
  // The label stays empty; the button still sells.
  EXPECT_EQ(game.text("item_i/item_d/D_text"), "");
  // Read just before the sale, so the check sees only the trophy's own price of 100, and not one
  // left over from the sword.
  const int money = game.load().money;
  ASSERT_TRUE(game.press("item_i/item_d"));
  EXPECT_EQ(game.load().money, money + 100);
}

// The panel's height follows the number of buttons: 480 for two, 410 for one, 350 for none.
// subject04 is the exception, with one button but a panel of 530, because its description box is
// 340 high where the others have 220.
TEST(InventoryCards, TheFlagsChooseTheCardsGeometryAndButtons) {
  struct Button {
    std::string name;
    float y;
    std::string label;
    std::string handler;
  };
  struct Case {
    const char* id;
    Vec2 panel_size;
    float panel_y;
    float box_y;
    float box_h;
    float icon_y;
    float description_h;
    std::vector<Button> buttons;
  };
  // These two constants hold the places of a two-button card, -130 and -190. A button that stands
  // alone sits halfway between them at -160, so the one-button rows spell out their own entry.
  const Button equip{"item_e", -130, "Equip", "Inventory.Item_equip"};
  const Button sell{"item_d", -190, "Sell", "Inventory.Item_delete"};
  const Case cases[] = {
      {"sword00", {340, 480}, -100, 20, 220, 180, 160, {equip, sell}},
      {"health00",
       {340, 480},
       -100,
       20,
       220,
       180,
       160,
       {{"item_e", -130, "Use", "Inventory.Item_equip"}, sell}},
      {"subject01", {340, 410}, -65, -10, 220, 150, 160, {{"item_d", -160, "Sell", "Inventory.Item_delete"}}},
      {"subject02", {340, 410}, -65, -10, 220, 150, 160, {{"item_e", -160, "Use", "Inventory.Item_equip"}}},
      {"subject05", {340, 350}, -35, -40, 220, 120, 160, {}},
      {"subject03", {340, 410}, -65, -10, 220, 150, 160, {{"item_e", -160, "Equip", "Inventory.Item_equip"}}},
      {"subject04", {340, 530}, -50, -10, 340, 210, 310, {{"item_e", -220, "Equip", "Inventory.Item_equip"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CardGame game(save_with({c.id}, {}));
    game.select(c.id);
    // The expected picture, name and description are taken from the item table, so changing an
    // item's wording there does not break this test; only the way the card shows it is fixed here.
    const items::Item& item = *items::find(c.id);

    Node* backdrop = game.card("item_c");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->blocks_presses);
    EXPECT_EQ(backdrop->size, (Vec2{1280, 720}));
    EXPECT_EQ(backdrop->picture, "card_backdrop");
    Node* panel = game.card("item_i");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->size, c.panel_size);
    EXPECT_EQ(panel->position, (Vec2{0, c.panel_y}));
    EXPECT_EQ(panel->picture, "card_panel");
    Node* box = game.card("item_i/item_i2");
    EXPECT_EQ(box->position, (Vec2{0, c.box_y}));
    EXPECT_EQ(box->size, (Vec2{280, c.box_h}));
    EXPECT_EQ(box->picture, "card_description");

    Node* icon = game.card("item_i/item_icon");
    EXPECT_EQ(icon->position, (Vec2{-100, c.icon_y}));
    EXPECT_EQ(icon->size, (Vec2{70, 70}));
    // Picture names pad the item's number to two digits: 4 gives "item_04" and 60 gives "item_60".
    EXPECT_EQ(icon->picture,
              "item_" + std::string(item.number < 10 ? "0" : "") + std::to_string(item.number));
    Node* name = game.card("item_i/I_text");
    EXPECT_EQ(name->position, (Vec2{38, c.icon_y}));
    EXPECT_EQ(name->size, (Vec2{190, 50}));
    EXPECT_EQ(name->text->text, *items::name(item, "eng"));
    EXPECT_EQ(name->text->font_size, 22);
    Node* description = game.card("item_i/item_i2/I_text");
    EXPECT_EQ(description->size, (Vec2{240, c.description_h}));
    EXPECT_EQ(description->text->text, *items::description(item, "eng"));
    EXPECT_EQ(description->text->font_size, 20);
    EXPECT_EQ(description->text->align, engine::Align::left);

    // Comparing whole lists checks the drawing order as well as which buttons exist, so the rows
    // must name item_e before item_d. For subject05 the list is empty, and so must the card's be.
    Ids want;
    for (const Button& b : c.buttons) want.push_back(b.name);
    EXPECT_EQ(game.card_buttons(), want);
    for (const Button& b : c.buttons) {
      Node* button = game.card("item_i/" + b.name);
      EXPECT_EQ(button->position, (Vec2{0, b.y}));
      EXPECT_EQ(button->size, (Vec2{160, 50}));
      EXPECT_EQ(button->picture, "card_button");
      // Has to stop the test on a wrong count, since the next line reads the first listener by
      // index.
      ASSERT_EQ(button->button->listeners.size(), 1U);
      EXPECT_EQ(button->button->listeners[0].name, b.handler);
      const Node& label = *button->children().front();
      EXPECT_EQ(label.text->text, b.label);
      EXPECT_EQ(label.text->font_size, 18);
      EXPECT_EQ(label.text->color, (engine::Color{45, 45, 45, 255}));
    }
  }
}

// The action label depends on the item as well as the language, so Spanish appears twice: "Uso"
// for the potion and "Equipar" for the sword. The sell label is the same for both.
TEST(InventoryCards, LabelsSpeakTheHerosLanguage) {
  struct Case {
    const char* lang;
    const char* id;
    const char* action;
    const char* sell;
  };
  for (const Case c : {Case{"spa", "health00", "Uso", "Vender"}, Case{"spa", "sword00", "Equipar", "Vender"},
                       Case{"rus", "health00", "Использовать", "Продать"}}) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.id);
    state::Save save = save_with({c.id}, {});
    // Replaces the "eng" that save_with() puts in, before the game boots, so the language arrives
    // through the save and not by a later change of the load state.
    save.lang = c.lang;
    CardGame game(save);
    game.select(c.id);
    EXPECT_EQ(game.text("item_i/item_e/E_text"), c.action);
    EXPECT_EQ(game.text("item_i/item_d/D_text"), c.sell);
  }
}

TEST(InventoryCards, TheCardStandsInTheMiddleOfTheViewInFrontOfTheBag) {
  CardGame game(save_with({"sword00", "axe00"}, {}));
  game.select("sword00");
  engine::Scene& scene = game.scene();
  EXPECT_EQ(engine::view_centre(scene, *game.card("item_c")), (Vec2{640, 360}));
  // View coordinates grow downwards while node positions grow upwards: the panel's y of -100 puts
  // it 100 below the middle, at 360 + 100 = 460.
  EXPECT_EQ(engine::view_centre(scene, *game.card("item_i")), (Vec2{640, 460}));
  // Only the card's own buttons can be reached; everything behind it presses the backdrop.
  Node* axe = game.bag_icon("axe00");
  EXPECT_EQ(engine::hit_test(scene, engine::view_centre(scene, *axe)), game.card("item_c"));
  Node* sell = game.card("item_i/item_d");
  EXPECT_EQ(engine::hit_test(scene, engine::view_centre(scene, *sell)), sell);

  // Closing with the backdrop changes nothing and does not lay the bag out.
  axe->set_position({999, 999});
  ASSERT_TRUE(game.press("item_c"));
  EXPECT_EQ(game.card("item_i"), nullptr);
  EXPECT_EQ(game.card("item_c"), nullptr);
  EXPECT_EQ(axe->position, (Vec2{999, 999}));
  EXPECT_EQ(game.load().item, (Ids{"sword00", "axe00"}));
}

// Three icons share one id, so lists of names cannot tell which of them was sold. The test holds
// the node pointers and sells the middle one.
TEST(InventoryCards, SellingATrophyTakesThatVeryIconOutOfItsQuestList) {
  CardGame game(save_with({"subject00", "sword00", "subject00", "subject00"}, {}));
  // A copy of the list, taken before the sale, so that all three pointers are still at hand once
  // the inventory has dropped one from its own list.
  const std::vector<Node*> teeth = game.inventory().quest_item_obj();
  ASSERT_EQ(teeth.size(), 3U);
  game.load().money = 50;
  game.select("subject00", 1);
  ASSERT_TRUE(game.press("item_i/item_d"));

  // 50 set above plus the trophy's price of 100.
  EXPECT_EQ(game.load().money, 150);
  // The load state also counts the teeth by themselves; the sale must lower this count from 3 to 2
  // along with the bag list and the quest list.
  EXPECT_EQ(game.load().subject00, 2);
  EXPECT_EQ(game.inventory().quest_item_obj(), (std::vector<Node*>{teeth[0], teeth[2]}));
  EXPECT_TRUE(teeth[1]->destroyed());
  EXPECT_EQ(game.inventory().has_bag(), 3);
  EXPECT_EQ(game.inventory().empty_bag(), 0);
  EXPECT_EQ(game.load().item, (Ids{"sword00", "subject00", "subject00"}));
  EXPECT_EQ(game.cells(), InventoryGame::bag_of({"sword00", "subject00", "subject00"}));
  // The tooth behind the sold one moved up into its cell.
  EXPECT_EQ(teeth[2]->position, (Vec2{230, -55}));
  EXPECT_EQ(game.card("item_i"), nullptr);
}

// A second press in the same frame finds the card closed, whichever of its buttons it hits.
TEST(InventoryCards, TwoPressesOnOneBagCardActOnce) {
  struct Case {
    const char* first;
    const char* second;
    int money;
    Ids bag;
    const char* right_hand;
  };
  // Only the first press may count. A sale brings 400 and leaves the hand empty; wearing the sword
  // brings nothing and fills the hand; closing with the backdrop leaves both items in the bag, so
  // a late sell has to change nothing.
  const Case cases[] = {
      {"item_i/item_d", "item_i/item_d", 400, {"axe00"}, "none"},
      {"item_i/item_e", "item_i/item_e", 0, {"axe00"}, "sword00"},
      {"item_i/item_e", "item_i/item_d", 0, {"axe00"}, "sword00"},
      {"item_i/item_d", "item_i/item_e", 400, {"axe00"}, "none"},
      {"item_c", "item_i/item_d", 0, {"sword00", "axe00"}, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    state::Save save = save_with({"sword00", "axe00"}, {});
    // Raised so that the sword's requirements cannot be what keeps it out of the hand; in the rows
    // that equip first, it must end up worn.
    save.power = 50;
    save.agility = 50;
    CardGame game(save);
    game.select("sword00");
    // Fetched while the card is still open, because a closed card can no longer be found by path.
    Node* second = game.card(c.second);
    ASSERT_NE(second, nullptr);
    game.run_listeners(c.first);
    // The engine no longer lets the second button be pressed at all...
    EXPECT_FALSE(game.scene().press(*second));
    // ...and the card's own record refuses it even past that.
    const auto listeners = second->button->listeners;
    for (const auto& listener : listeners) listener.run();

    EXPECT_EQ(game.load().money, c.money);
    EXPECT_EQ(game.load().item, c.bag);
    EXPECT_EQ(game.load().rightHand, c.right_hand);
    // The bag keeps its 16 cells whether the sword was sold, worn or left alone.
    EXPECT_EQ(game.inventory().bag_cells().size(), 16U);
  }
}

// Taking off the helmet needs a free cell, and 16 potions leave none, so the item card gives way
// to a message. Unlike the backdrop of an item card, closing the message does lay the bag out.
TEST(InventoryCards, TheMessageCardSaysWhyAndItsClosingLaysTheBagOut) {
  Ids full(16, "health00");
  CardGame game(save_with(full, {"helmet00"}));
  // The status screen opens on the characteristics, so the equipment has to be shown before a worn
  // icon can be pressed. Slot 2 is the helmet's.
  game.show_equipment();
  ASSERT_TRUE(game.scene().press(*game.inventory().slot_icons()[2]));
  ASSERT_TRUE(game.press("item_i/item_r"));

  Node* backdrop = game.card("info_close");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(backdrop->blocks_presses);
  EXPECT_EQ(backdrop->size, (Vec2{1280, 720}));
  EXPECT_EQ(backdrop->button->listeners[0].name, "Inventory.Info_close");
  Node* panel = game.card("info");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->size, (Vec2{640, 420}));
  EXPECT_EQ(panel->picture, "message_panel");
  EXPECT_EQ(game.text("info/I_text"), "System");
  EXPECT_EQ(game.card("info/I_text")->position, (Vec2{0, 185}));
  EXPECT_EQ(game.card("info/I_text")->size, (Vec2{170, 30}));
  EXPECT_EQ(game.text("info/I2_text"), message_text(Message::kBagFull).eng);
  EXPECT_EQ(game.card("info/I2_text")->size, (Vec2{550, 300}));
  EXPECT_EQ(game.card("info/I2_text")->text->font_size, 22);
  // The item card went first.
  EXPECT_EQ(game.card("item_i"), nullptr);

  Node* first = game.inventory().bag_cells()[0];
  // A position no layout would give, used as a marker: if the bag is laid out the icon returns to
  // (35, -55), and if not it stays at (999, 999).
  first->set_position({999, 999});
  ASSERT_TRUE(game.press("info_close"));
  EXPECT_EQ(game.card("info"), nullptr);
  EXPECT_EQ(first->position, (Vec2{35, -55}));
  // A second close in the same frame lays nothing out again.
  first->set_position({999, 999});
  // The backdrop pointer was taken before the close, so its listeners can be run again although
  // the card is no longer found by path.
  const auto listeners = backdrop->button->listeners;
  for (const auto& listener : listeners) listener.run();
  EXPECT_EQ(first->position, (Vec2{999, 999}));
}

// Runs one shared check on three cards: that of a bag item, that of a worn item and the message.
// It is given the backdrop's path first and the panel's second.
TEST(InventoryCards, TapsOnACardsOwnPanelLeaveItOpen) {
  CardGame item(save_with({"sword00"}, {}));
  item.select("sword00");
  wq::testing::expect_only_the_backdrop_closes(*item.run, "item_c", "item_i");

  CardGame worn(save_with({}, {"helmet00"}));
  worn.show_equipment();
  ASSERT_TRUE(worn.scene().press(*worn.inventory().slot_icons()[2]));
  wq::testing::expect_only_the_backdrop_closes(*worn.run, "item_c", "item_i");

  CardGame message(save_with(Ids(16, "health00"), {"helmet00"}));
  message.show_equipment();
  ASSERT_TRUE(message.scene().press(*message.inventory().slot_icons()[2]));
  ASSERT_TRUE(message.press("item_i/item_r"));
  wq::testing::expect_only_the_backdrop_closes(*message.run, "info_close", "info");
  // The refused removal must leave the helmet worn; opening and closing the message does not take
  // it off either.
  EXPECT_EQ(message.load().equip, Ids{"helmet00"});
}

// Both texts must be "" and not "<no text>": the text nodes are still made, only with nothing in
// them. The message is raised directly, so an empty bag and bare slots are enough.
TEST(InventoryCards, AMessageInAnUnknownLanguageIsBlankButStillCloses) {
  CardGame game(save_with({}, {}));
  game.load().lang = "none";
  game.inventory().show_message(Message::kWeaponWorn);
  EXPECT_EQ(game.text("info/I_text"), "");
  EXPECT_EQ(game.text("info/I2_text"), "");
  ASSERT_TRUE(game.press("info_close"));
  EXPECT_EQ(game.card("info"), nullptr);
}

// A dagger takes the right hand when it is free and the left when another dagger holds the right:
// number 3 gives "knife00R" with bare hands, but "knife00L" beside "knife01R". subject04 follows
// the same rule, while sword00 and subject03 get icon names without a hand letter.
TEST(InventoryCards, EquipItemWearsTheNumbersItemAndADaggerInTheFreeHand) {
  struct Case {
    int number;
    Ids worn_before;
    Ids slot_icons;  // weapon and shield slot icons afterwards
  };
  const Case cases[] = {
      {3, {}, {"knife00R", "empty_shield"}},
      {3, {"knife01"}, {"knife01R", "knife00L"}},
      {67, {}, {"subject04R", "empty_shield"}},
      {67, {"knife02"}, {"knife02R", "subject04L"}},
      {0, {}, {"sword00", "empty_shield"}},
      {64, {}, {"subject03", "empty_shield"}},
      {46, {"sword00"}, {"sword00", "goblin01"}},
      // No case: nothing is worn.
      {42, {}, {"empty_weapon", "empty_shield"}},
      {62, {}, {"empty_weapon", "empty_shield"}},
      {65, {}, {"empty_weapon", "empty_shield"}},
      {59, {}, {"empty_weapon", "empty_shield"}},
      {63, {}, {"empty_weapon", "empty_shield"}},
      {-1, {}, {"empty_weapon", "empty_shield"}},
      {69, {}, {"empty_weapon", "empty_shield"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    CardGame game(save_with({}, c.worn_before));
    // Copied before the call, because the expected list is what was worn earlier with the new id
    // added at the end.
    const Ids worn = game.load().equip;
    game.inventory().EquipItem(c.number);
    const Ids icons = game.slots();
    EXPECT_EQ(Ids(icons.begin(), icons.begin() + 2), c.slot_icons);
    EXPECT_EQ(icons.size(), 10U);
    const items::Item* item = items::by_number(c.number);
    // Two empty hands in the table mean that nothing was worn. This works because the rows without
    // a case also start with nothing worn.
    const bool wears = c.slot_icons != Ids{"empty_weapon", "empty_shield"};
    Ids want = worn;
    // The lookup's result is used only in rows that wear something, so numbers such as -1 never
    // reach it. The list stores the plain id: with knife01 worn, number 3 gives {"knife01",
    // "knife00"}, though the icon is "knife00L".
    if (wears) want.emplace_back(item->id);
    EXPECT_EQ(game.load().equip, want);
  }
}

TEST(InventoryCards, AddItemPutsTheNumbersItemIntoTheBag) {
  struct Case {
    int number;
    const char* added;  // empty: no case
  };
  // AddItem accepts numbers that EquipItem ignores: 42, 62 and 65 go into the bag but cannot be
  // worn. 59, 63, -1 and 69 do nothing in either.
  const Case cases[] = {{42, "health00"},  {62, "scroll00"},  {65, "chest00"}, {67, "subject04"},
                        {64, "subject03"}, {68, "subject05"}, {5, "knife02"},  {59, ""},
                        {60, ""},          {61, ""},          {63, ""},        {-1, ""},
                        {69, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    CardGame game(save_with({"sword00"}, {}));
    game.inventory().AddItem(c.number);
    const bool adds = *c.added != '\0';
    // Called only when an item went in, to clear a placeholder for it, so that the bag still comes
    // to 16 cells. The call is the caller's part of adding an item; Sort then follows in both
    // cases.
    if (adds) game.inventory().Destroy_empty();
    game.inventory().Sort();
    EXPECT_EQ(game.cells(), InventoryGame::bag_of(adds ? Ids{"sword00", c.added} : Ids{"sword00"}));
    EXPECT_EQ(game.load().item, adds ? (Ids{"sword00", c.added}) : Ids{"sword00"});
  }
}

}  // namespace
}  // namespace wq::inventory
