/*
 * Exercises the shop inside a booted game: tabs, panel, goods card, purchase and notices. Choosing
 * goods stores the item, price and texts in the shop and builds a card on the overlay. Its Buy
 * button then either moves coins and item in the save or puts up a notice, with the bag tested
 * before the coins. The tests call handlers or press objects, then check the overlay, the live
 * save and, for one test, the stored file. Frames are run where removal of old objects or saving
 * has to finish.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "card_taps.h"
#include "engine/view.h"
#include "shop_fixture.h"

namespace wq::shop {
namespace {

using engine::Node;
using engine::Vec2;
using testing::ShopGame;
using testing::shopper;
using Ids = std::vector<std::string>;

constexpr engine::Color kWhite{255, 255, 255, 255};
// The caption on the Buy button; the other labels checked here are white.
constexpr engine::Color kGrey{45, 45, 45, 255};

// One object of a card or notice on the overlay: its path, box and picture ("" for a label).
struct Object {
  // Path from the overlay, so "item_i/item_b" is the Buy button inside the card.
  const char* path;
  Vec2 size;
  Vec2 at;
  const char* picture;
};

// Stops at the first object that is missing, since the checks after it need the node. An empty
// picture in the table means the picture is not checked, not that there must be none.
void expect_laid_out(ShopGame& game, std::span<const Object> objects) {
  for (const Object& o : objects) {
    SCOPED_TRACE(o.path);
    Node* node = game.card(o.path);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->size, o.size);
    EXPECT_EQ(node->position, o.at);
    if (*o.picture != '\0') {
      EXPECT_EQ(node->picture, o.picture);
    }
  }
}

TEST(ShopTabs, ATabShowsItsShelfAloneAndLooksSelected) {
  ShopGame game(shopper(0, 0));
  ASSERT_TRUE(game.call_shop("Handler_OpenShop"));
  // Something is chosen and its card closed before the tabs are pressed, so the end of the test
  // can show that changing tabs leaves the choice alone.
  ASSERT_TRUE(game.call_shop("Item5"));
  ASSERT_TRUE(game.press("item_c"));
  const char* tabs[] = {"Shop_weapon", "Shop_armor", "Shop_other"};
  // Armour, other goods, then back to the weapons.
  for (const std::size_t k : {1U, 2U, 0U}) {
    SCOPED_TRACE(tabs[k]);
    ASSERT_TRUE(game.press_in_shop(tabs[k]));
    for (std::size_t i = 0; i < 3; ++i) {
      const bool selected = i == k;
      EXPECT_EQ(game.shop().wiring().object_shop[i]->active(), selected) << i;
      const Node& tab = *game.shop().wiring().button_shop[i];
      EXPECT_EQ(tab.button->interactable(), !selected) << i;
      EXPECT_EQ(tab.picture, selected ? "card_button" : "shop_tab") << i;
    }
    // The selected tab ignores presses.
    EXPECT_FALSE(game.press_in_shop(tabs[k]));
  }
  // Still the goods chosen at the top: index 5 at 9000 coins.
  EXPECT_EQ(game.shop().item(), 5);
  EXPECT_EQ(game.shop().price(), 9000);
  EXPECT_EQ(game.shop().item_name(), "Fine dagger");
}

TEST(ShopTabs, EachShelfHoldsItsGoodsWithTheirPictures) {
  ShopGame game(shopper(0, 0));
  // First and last index, both included: 12 weapons, 30 pieces of armour and 3 other goods, 45 in
  // all.
  const std::pair<int, int> ranges[] = {{0, 11}, {12, 41}, {42, 44}};
  for (std::size_t k = 0; k < 3; ++k) {
    const Node& shelf = *game.shop().wiring().object_shop[k];
    Ids names;
    Ids pictures;
    Ids handlers;
    for (const auto& child : shelf.children()) {
      names.push_back(child->name());
      pictures.push_back(child->picture.value_or("?"));
      // The "?" stands in for a child without a button, so it shows up as a difference in the
      // list.
      handlers.push_back(child->button ? child->button->handlers.at(0) : "?");
    }
    Ids want_names;
    Ids want_pictures;
    Ids want_handlers;
    for (int n = ranges[k].first; n <= ranges[k].second; ++n) {
      want_names.push_back("Item" + std::to_string(n));
      // Picture numbers have two digits while object names do not: Item5 shows "item_05", Item12
      // shows "item_12".
      want_pictures.push_back((n < 10 ? "item_0" : "item_") + std::to_string(n));
      want_handlers.push_back("Shop.Item" + std::to_string(n));
    }
    EXPECT_EQ(names, want_names);
    EXPECT_EQ(pictures, want_pictures);
    EXPECT_EQ(handlers, want_handlers);
  }
}

TEST(ShopPanel, OpensOverTheViewsTakingTheirPressesAndCloses) {
  ShopGame game(shopper(0, 0));
  Node& panel = *game.shop().wiring().panel;
  EXPECT_FALSE(panel.visible());
  // The view toggle lies under the panel's area.
  Node* toggle = game.scene().canvas().find_path("status_screen/ChoiceEquip");
  const Vec2 under = engine::view_centre(game.scene(), *toggle);
  // The press returns the object it hit. Pressing this same point before, during and after the
  // panel is open shows who receives it each time.
  EXPECT_EQ(game.run->engine.press_at(under), toggle);

  ASSERT_TRUE(game.scene().press(*game.scene().canvas().find_path("status_screen/Handler_OpenShop")));
  EXPECT_TRUE(panel.visible());
  // The panel itself takes the press even where it has no button, so nothing beneath it can be
  // triggered by accident.
  EXPECT_EQ(game.run->engine.press_at(under), &panel);
  // The bag beside it stays in reach.
  Node* cell = game.inventory().bag_cells().front();
  EXPECT_EQ(game.run->engine.press_at(engine::view_centre(game.scene(), *cell)), cell);

  ASSERT_TRUE(game.press_in_shop("Handler_CloseShop"));
  EXPECT_FALSE(panel.visible());
  EXPECT_EQ(game.run->engine.press_at(under), toggle);
}

TEST(ShopCard, IsBuiltObjectByObjectAsLaidOut) {
  ShopGame game(shopper(0, 0));
  ASSERT_TRUE(game.call_shop("Item12"));
  EXPECT_EQ(game.shop().item(), 12);
  EXPECT_EQ(game.shop().price(), 800);
  // Drawing order: the backdrop comes first, so the card lies over it and gets presses on its own
  // area.
  EXPECT_EQ(game.on_overlay(), (Ids{"item_c", "item_i"}));

  const Object objects[] = {
      {"item_c", {1280, 720}, {0, 0}, "card_backdrop"},
      {"item_i", {340, 420}, {0, -70}, "card_panel"},
      {"item_i/item_i2", {280, 220}, {0, -10}, "card_description"},
      {"item_i/item_icon", {70, 70}, {-100, 150}, "item_12"},
      {"item_i/I_text", {190, 50}, {38, 150}, ""},
      {"item_i/item_i2/I_text", {240, 160}, {0, 0}, ""},
      {"item_i/item_b", {160, 50}, {0, -160}, "card_button"},
      {"item_i/item_b/B_text", {160, 50}, {0, 0}, ""},
  };
  expect_laid_out(game, objects);
  Ids panel_children;
  for (const auto& child : game.card("item_i")->children()) panel_children.push_back(child->name());
  // Order counts among the children as well, since later ones are drawn over earlier ones.
  EXPECT_EQ(panel_children, (Ids{"item_i2", "item_icon", "I_text", "item_b"}));
  // The backdrop fills the 1280 by 720 view and holds back presses from everything under the card.
  EXPECT_TRUE(game.card("item_c")->blocks_presses);

  struct Label {
    const char* path;
    const char* text;
    int font_size;
    engine::Color color;
    engine::Align align;
    engine::VAlign valign;
  };
  const Label labels[] = {
      {"item_i/I_text", "Simple\nheavy helmet", 22, kWhite, engine::Align::center, engine::VAlign::middle},
      {"item_i/item_i2/I_text",
       " Defense: 10 \n\n Required level: 1 \n Required strength: 7 \n Required agility: 5 \n\n Price: 800 "
       "coins",
       20, kWhite, engine::Align::left, engine::VAlign::top},
      {"item_i/item_b/B_text", "Buy", 18, kGrey, engine::Align::center, engine::VAlign::middle},
  };
  for (const Label& l : labels) {
    SCOPED_TRACE(l.path);
    const engine::TextPart& text = *game.card(l.path)->text;
    EXPECT_EQ(text.text, l.text);
    EXPECT_EQ(text.font_size, l.font_size);
    EXPECT_EQ(text.color, l.color);
    EXPECT_EQ(text.align, l.align);
    EXPECT_EQ(text.valign, l.valign);
  }
}

TEST(ShopCard, ItsBackdropClosesItWithoutBuying) {
  ShopGame game(shopper(0, 5000));
  ASSERT_TRUE(game.call_shop("Item0"));
  ASSERT_TRUE(game.press("item_c"));
  EXPECT_EQ(game.on_overlay(), Ids{});
  // Enough coins were there, so an accidental purchase would show in the money as well as in the
  // bag.
  EXPECT_EQ(game.load().money, 5000);
  EXPECT_EQ(game.inventory().has_bag(), 0);
}

// A tap on a card's own panel, on the goods' description too, leaves it open; the backdrop around closes it.
TEST(ShopCard, TapsOnItsPanelOrANoticesPanelLeaveThemOpen) {
  struct Case {
    const char* what;
    int bag;
    int money;
    const char* backdrop;
    const char* panel;
  };
  // The sword costs 1200. With 5000 coins and an empty bag the card is what gets tested; 100 coins
  // or 16 items lead on to one of the two notices.
  const Case cases[] = {
      {"goods card", 0, 5000, "item_c", "item_i"},
      {"not enough coins", 0, 100, "info_close", "info"},
      {"bag full", 16, 5000, "info_close", "info"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShopGame game(shopper(c.bag, c.money));
    ASSERT_TRUE(game.call_shop("Item0"));
    if (std::string_view(c.panel) == "info") {
      ASSERT_TRUE(game.press("item_i/item_b"));
      // Lets the card finish going away, so that the notice alone is on the overlay for the taps.
      game.frames(1);
    } else {
      // The description has no press of its own, so the card's panel around it is what gets hit.
      EXPECT_EQ(game.run->engine.press_at({640, 430}), game.card("item_i")) << "the description";
    }
    wq::testing::expect_only_the_backdrop_closes(*game.run, c.backdrop, c.panel);
    // Taps on panel and backdrop must change neither coins nor bag.
    EXPECT_EQ(game.load().money, c.money);
    EXPECT_EQ(game.inventory().has_bag(), c.bag);
  }
}

TEST(ShopBuy, TheBagIsTestedBeforeTheCoins) {
  enum class Outcome { kBought, kBagFull, kNoCoins };
  struct Case {
    int bag;
    int money;
    Outcome outcome;
  };
  // The simple sword costs 1200.
  const Case cases[] = {
      {15, 1199, Outcome::kNoCoins}, {15, 1200, Outcome::kBought},  {15, 5000, Outcome::kBought},
      {16, 1199, Outcome::kBagFull}, {16, 1200, Outcome::kBagFull}, {16, 5000, Outcome::kBagFull},
      {0, 1200, Outcome::kBought},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bag) + " items, " + std::to_string(c.money) + " coins");
    ShopGame game(shopper(c.bag, c.money));
    ASSERT_TRUE(game.call_shop("Item0"));
    ASSERT_TRUE(game.press("item_i/item_b"));
    game.frames(1);

    const bool bought = c.outcome == Outcome::kBought;
    EXPECT_EQ(game.load().money, bought ? c.money - 1200 : c.money);
    EXPECT_EQ(game.inventory().has_bag(), bought ? c.bag + 1 : c.bag);
    Ids bag(static_cast<std::size_t>(c.bag), "health00");
    if (bought) bag.push_back("sword00");
    EXPECT_EQ(game.load().item, bag);
    // The cells on screen must match the save's list, so a purchase has to update both.
    EXPECT_EQ(game.cells(), game.bag_of(bag));
    if (bought) {
      // In the first free cell, laid out on the grid.
      EXPECT_EQ(game.inventory().bag_cells()[static_cast<std::size_t>(c.bag)]->position,
                c.bag == 15 ? (Vec2{325, -345}) : (Vec2{35, -55}));
      EXPECT_EQ(game.on_overlay(), Ids{});
    } else {
      EXPECT_EQ(game.on_overlay(), (Ids{"info_close", "info"}));
      // Of the two notices, the one about coins has the extra button.
      EXPECT_EQ(game.card("info/item_d") != nullptr, c.outcome == Outcome::kNoCoins);
    }
  }
}

TEST(ShopBuy, APurchaseIsSavedByTheNextFrameNotByTheBuy) {
  ShopGame game(shopper(0, 1200));
  // The first frame writes the save file, so there is something to compare with.
  game.frames(1);
  // A copy, because the stored text is replaced by the next save.
  const std::string before = game.storage->files.at(std::string(state::kSaveFileName));
  ASSERT_TRUE(game.call_shop("Item0"));
  ASSERT_TRUE(game.press("item_i/item_b"));
  // Buying changes the save in memory; the file keeps its old content until a frame runs.
  EXPECT_EQ(game.storage->files.at(std::string(state::kSaveFileName)), before);
  game.frames(1);
  const auto saved = nlohmann::json::parse(game.storage->files.at(std::string(state::kSaveFileName)));
  EXPECT_EQ(saved["money"], 0);
  EXPECT_EQ(saved["item"], nlohmann::json({"sword00"}));
}

TEST(ShopBuy, TwoPressesInOneFrameBuyOnce) {
  ShopGame game(shopper(0, 5000));
  ASSERT_TRUE(game.call_shop("Item0"));
  Node* buy = game.card("item_i/item_b");
  ASSERT_NE(buy, nullptr);
  // A second finger past the engine's check that the button is still on screen.
  const auto listeners = buy->button->listeners;
  for (int i = 0; i < 2; ++i) {
    for (const auto& listener : listeners) listener.run();
  }
  // No frame has run, so the node can still be reached, but a button on a removed card refuses an
  // ordinary press.
  EXPECT_FALSE(game.scene().press(*buy));
  // 5000 - 1200 = 3800, one price and not two.
  EXPECT_EQ(game.load().money, 3800);
  EXPECT_EQ(game.load().item, Ids{"sword00"});
}

// Goods stay on sale after a purchase, the quest item included, and the bag takes several of the
// same id. The total is 20000 - 10000 - 400 = 9600.
TEST(ShopBuy, TheSuitAndPotionsSellAgainAndAgain) {
  ShopGame game(shopper(0, 20000));
  for (const char* goods : {"Item44", "Item44", "Item42", "Item42"}) {
    ASSERT_TRUE(game.call_shop(goods));
    ASSERT_TRUE(game.press("item_i/item_b"));
  }
  EXPECT_EQ(game.load().money, 20000 - 2 * 5000 - 2 * 200);
  EXPECT_EQ(game.load().item, (Ids{"suit00", "suit00", "health00", "health00"}));
}

TEST(ShopNotices, SayWhyInEveryLanguage) {
  struct Case {
    const char* lang;
    const char* title;
    const char* bag_full;
    const char* no_coins;
    const char* get_coins;
  };
  const Case cases[] = {
      {"rus", "Система", " Инвентарь заполнен. \n\n Игроку необходимо освободить место в инвентаре.",
       " Недостаточно монет. \n\n Стоимость предмета 1200 монет.", "Получить монеты"},
      {"eng", "System", " The inventory is full. \n\n The player needs to free up space in the inventory.",
       " Not enough coins. \n\n The cost of the item is 1200 coins.", "Get coins"},
      {"portu", "Sistema", " O inventário está cheio. \n\n O jogador precisa liberar espaço no inventário.",
       " Não há moedas suficientes. \n\n O custo do item é de 1200 moedas.", "Obter moedas"},
      {"spa", "Sistema",
       " El inventario está lleno. \n\n El jugador necesita liberar espacio en el inventario.",
       " Insuficientes monedas. \n\n El costo del artículo es de 1200 monedas.", "Obtener monedas"},
      // Another code: the labels stay empty, the notices work all the same.
      {"none", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    // 1199 coins are one short of the sword's price, so a full bag gives one notice and an empty
    // bag the other.
    for (const int bag : {16, 0}) {
      const bool full = bag == 16;
      ShopGame game(shopper(bag, 1199, c.lang));
      ASSERT_TRUE(game.call_shop("Item0"));
      ASSERT_TRUE(game.press("item_i/item_b"));
      EXPECT_EQ(game.on_overlay(), (Ids{"info_close", "info"}));
      // For the unknown code this is an empty string, which differs from the "<no text>" returned
      // when the label itself is missing.
      EXPECT_EQ(game.text("info/I_text"), c.title);
      EXPECT_EQ(game.text("info/I2_text"), full ? c.bag_full : c.no_coins);
      // The text box is 300 high without a button and 180 with one, which leaves room for "Get
      // coins" below it.
      EXPECT_EQ(game.card("info/I2_text")->size, full ? (Vec2{550, 300}) : (Vec2{550, 180}));
      if (!full) {
        EXPECT_EQ(game.text("info/item_d/D_text"), c.get_coins);
      }
    }
  }
}

TEST(ShopNotices, AreLaidOutAsTheInventorysWithGetCoinsBelow) {
  ShopGame game(shopper(0, 0));
  ASSERT_TRUE(game.call_shop("Item0"));
  // With no coins and an empty bag this leads to the coins notice, the one with the button.
  ASSERT_TRUE(game.press("item_i/item_b"));
  const Object objects[] = {
      {"info_close", {1280, 720}, {0, 0}, "card_backdrop"},
      {"info", {640, 420}, {0, 0}, "message_panel"},
      {"info/I_text", {170, 30}, {0, 185}, ""},
      {"info/I2_text", {550, 180}, {0, 0}, ""},
      {"info/item_d", {220, 70}, {0, -200}, "notice_button"},
      {"info/item_d/D_text", {220, 70}, {0, 0}, ""},
  };
  expect_laid_out(game, objects);
  for (const char* path : {"info/I_text", "info/I2_text", "info/item_d/D_text"}) {
    SCOPED_TRACE(path);
    const engine::TextPart& text = *game.card(path)->text;
    // The button's caption is smaller than the title and the message.
    EXPECT_EQ(text.font_size, std::string(path) == "info/item_d/D_text" ? 18 : 22);
    EXPECT_EQ(text.color, kWhite);
    EXPECT_EQ(text.align, engine::Align::center);
  }
  EXPECT_TRUE(game.card("info_close")->blocks_presses);
}

TEST(ShopNotices, CloseByTheirBackdropAndGetCoinsOpensTheMarket) {
  struct Case {
    int bag;
    const char* press;
    bool market_opened;
  };
  // The middle row closes the coins notice by its backdrop, so opening the market is tied to the
  // button and not to the notice going away.
  const Case cases[] = {
      {16, "info_close", false},
      {0, "info_close", false},
      {0, "info/item_d", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bag) + " " + c.press);
    ShopGame game(shopper(c.bag, 100));
    ASSERT_TRUE(game.call_shop("Item0"));
    ASSERT_TRUE(game.press("item_i/item_b"));
    // The card is gone for good before the notice's press.
    game.frames(1);
    ASSERT_TRUE(game.press(c.press));
    EXPECT_EQ(game.on_overlay(), Ids{});
    EXPECT_EQ(game.market().visible(), c.market_opened);
    // `ad_type` changes along with the market and keeps "none" when a notice is merely closed.
    EXPECT_EQ(game.load().ad_type, c.market_opened ? "money" : "none");
    EXPECT_EQ(game.load().money, 100);
    EXPECT_EQ(game.inventory().has_bag(), c.bag);
  }
}

// Texts are replaced only for a language the shop knows, while index, price and picture follow
// each choice. A card in an unknown language can therefore show the name and price text of the
// goods chosen before.
TEST(ShopLanguage, AnotherCodeKeepsThePreviousGoodsTexts) {
  ShopGame game(shopper(0, 5000, "klingon"));
  // Nothing chosen yet: an empty name and description.
  ASSERT_TRUE(game.call_shop("Item3"));
  EXPECT_EQ(game.text("item_i/I_text"), "");
  EXPECT_EQ(game.text("item_i/item_i2/I_text"), "");
  EXPECT_EQ(game.text("item_i/item_b/B_text"), "");
  ASSERT_TRUE(game.press("item_c"));

  // Changed in the live save while the game runs; the shop reads the language at each choice, so
  // the next card is already English.
  game.load().lang = "eng";
  ASSERT_TRUE(game.call_shop("Item0"));
  ASSERT_TRUE(game.press("item_c"));
  game.load().lang = "klingon";
  ASSERT_TRUE(game.call_shop("Item12"));
  EXPECT_EQ(game.text("item_i/I_text"), "Simple sword");
  // The old description still quotes the sword's 1200 although the helmet costs 800.
  EXPECT_NE(game.text("item_i/item_i2/I_text").find("Price: 1200 coins"), std::string::npos);
  // The new goods' picture and price all the same.
  EXPECT_EQ(game.card("item_i/item_icon")->picture, "item_12");
  ASSERT_TRUE(game.press("item_i/item_b"));
  // The purchase goes by the chosen goods, not by the text shown: 5000 - 800 = 4200, and helmet00
  // goes into the bag.
  EXPECT_EQ(game.load().money, 4200);
  EXPECT_EQ(game.load().item, Ids{"helmet00"});
}

}  // namespace
}  // namespace wq::shop
