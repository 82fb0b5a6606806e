/*
 * Plays the shop through scripts, as a whole game run from a prepared save. Each `screen` or
 * `state` command yields one JSON line in `lines`, in script order, and a press that finds no
 * usable button ends the run with status 1 and names the button in `err`. The tests read visible
 * texts and buttons from the screens, and coins and bag from the states.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scripted_play.h"
#include "state/save.h"

namespace wq::app {
namespace {

using testing::buttons_under;
using testing::play;
using testing::Played;
using Ids = std::vector<std::string>;

state::Save shopper(int money, std::vector<std::string> bag = {}) {
  state::Save save;
  save.tutorial = 10;
  // The expected texts below are the English ones.
  save.lang = "eng";
  save.money = money;
  save.item = std::move(bag);
  return save;
}

std::string text_at(const nlohmann::json& screen, const std::string& path) {
  for (const auto& t : screen["texts"]) {
    if (t["path"] == path) return t["text"];
  }
  return "<none>";
}

// Names of the enabled buttons under a path.
Ids enabled_under(const nlohmann::json& screen, const std::string& prefix) {
  Ids names;
  for (const auto& b : screen["buttons"]) {
    if (b["path"].get<std::string>().starts_with(prefix) && b["enabled"].get<bool>())
      names.push_back(b["name"]);
  }
  return names;
}

// One prefix serves for whichever shelf is showing: it lists the weapons first and the armour once
// that tab is pressed.
constexpr const char* kShelf = "canvas/status_screen/shop_panel/shelf";

// The edge of what is affordable: 1200 coins for a price of 1200 must buy and leave 0.
TEST(ShopPlay, BuyingTheSimpleSwordWithExactlyItsPrice) {
  const Played p = play(
      shopper(1200),
      "press City\npress Handler_OpenShop\npress Item0\nscreen\npress item_b\nstate\nframes 1\nscreen\n");
  ASSERT_EQ(p.status, 0) << p.err;
  ASSERT_EQ(p.lines.size(), 3U);
  const nlohmann::json& card = p.lines[0];
  EXPECT_EQ(text_at(card, "overlay/item_i/I_text"), "Simple sword");
  EXPECT_EQ(text_at(card, "overlay/item_i/item_i2/I_text"),
            " Attack: 65 \n\n Required level: 1 \n Required strength: 8 \n Required agility: 7 \n\n Price: "
            "1200 coins");
  EXPECT_EQ(text_at(card, "overlay/item_i/item_b/B_text"), "Buy");

  EXPECT_EQ(p.lines[1]["money"], 0);
  // The braces make a JSON array holding one string, which is how the save keeps the bag.
  EXPECT_EQ(p.lines[1]["item"], nlohmann::json({"sword00"}));
  const nlohmann::json& after = p.lines[2];
  EXPECT_EQ(buttons_under(after, "overlay/"), Ids{});
  EXPECT_EQ(buttons_under(after, "canvas/status_screen/bag_panel/").front(), "sword00");
}

TEST(ShopPlay, OneCoinShortShowsTheNoticeAndGetCoinsOpensTheMarketInFront) {
  // The last press finds the goods behind the market.
  const Played p =
      play(shopper(1199),
           "press City\npress Handler_OpenShop\npress Item0\npress item_b\nscreen\npress item_d\nstate\n"
           "screen\npress Item0\n");
  // Status 1 is wanted here. The failing press comes last in the script, so the three lines before
  // it are still written.
  ASSERT_EQ(p.status, 1) << p.err;
  EXPECT_NE(p.err.find("Item0"), std::string::npos) << p.err;
  ASSERT_EQ(p.lines.size(), 3U);
  const nlohmann::json& notice = p.lines[0];
  EXPECT_EQ(text_at(notice, "overlay/info/I_text"), "System");
  EXPECT_EQ(text_at(notice, "overlay/info/I2_text"),
            " Not enough coins. \n\n The cost of the item is 1200 coins.");
  EXPECT_EQ(text_at(notice, "overlay/info/item_d/D_text"), "Get coins");
  EXPECT_EQ(buttons_under(notice, "overlay/"), (Ids{"info_close", "item_d"}));
  EXPECT_EQ(p.lines[1]["money"], 1199);
  EXPECT_EQ(p.lines[1]["item"], nlohmann::json::array());
  // Opening the market through the notice also sets this field in the save.
  EXPECT_EQ(p.lines[1]["ad_type"], "money");
  EXPECT_EQ(buttons_under(p.lines[2], "overlay/"), Ids{});
  EXPECT_EQ(text_at(p.lines[2], "canvas/status_screen/market/amount1"), "8000 coins");
  EXPECT_EQ(
      buttons_under(p.lines[2], "canvas/status_screen/market/"),
      (Ids{"Handler_watchad", "BuyConsumable0", "BuyConsumable1", "BuyConsumable2", "Handler_CloseMarket"}));
}

// Starts with 15 items and the exact price of the suit, so one purchase both fills the bag and
// spends the last coin. The next press could be refused for either reason; the notice must speak
// of the bag, which is tested first.
TEST(ShopPlay, TheSixteenthItemFillsTheBagAndTheNextIsRefused) {
  const Played p =
      play(shopper(5000, Ids(15, "health01")),
           "press City\npress Handler_OpenShop\npress Shop_other\npress Item44\npress item_b\nstate\n"
           "press Item42\npress item_b\nscreen\nstate\npress info_close\nscreen\n");
  ASSERT_EQ(p.status, 0) << p.err;
  ASSERT_EQ(p.lines.size(), 4U);
  EXPECT_EQ(p.lines[0]["money"], 0);
  Ids bag(15, "health01");
  bag.push_back("suit00");
  EXPECT_EQ(p.lines[0]["item"], nlohmann::json(bag));

  const nlohmann::json& notice = p.lines[1];
  EXPECT_EQ(text_at(notice, "overlay/info/I2_text"),
            " The inventory is full. \n\n The player needs to free up space in the inventory.");
  // The backdrop alone can be pressed: more coins would not help, so "Get coins" is not offered.
  EXPECT_EQ(buttons_under(notice, "overlay/"), Ids{"info_close"});
  EXPECT_EQ(p.lines[2]["money"], 0);
  EXPECT_EQ(p.lines[2]["item"], nlohmann::json(bag));
  EXPECT_EQ(buttons_under(p.lines[3], "overlay/"), Ids{});
}

TEST(ShopPlay, TheArmourTabShowsItsGoodsAlone) {
  const Played p =
      play(shopper(0),
           "press City\npress Handler_OpenShop\nscreen\npress Shop_armor\nscreen\npress Item12\nscreen\n");
  ASSERT_EQ(p.status, 0) << p.err;
  ASSERT_EQ(p.lines.size(), 3U);
  Ids weapons;
  // The weapon shelf holds indexes 0 to 11, shields included, and the armour shelf 12 to 41.
  for (int n = 0; n <= 11; ++n) weapons.push_back("Item" + std::to_string(n));
  Ids armour;
  for (int n = 12; n <= 41; ++n) armour.push_back("Item" + std::to_string(n));
  EXPECT_EQ(buttons_under(p.lines[0], kShelf), weapons);
  // The town writes the shop's captions as it shows the status screen.
  const std::pair<const char*, const char*> captions[] = {
      {"canvas/status_screen/Handler_OpenShop/shop_label", "Shop"},
      {"canvas/status_screen/shop_panel/Shop_weapon/tab_label", "Weapon"},
      {"canvas/status_screen/shop_panel/Shop_armor/tab_label", "Armor"},
      {"canvas/status_screen/shop_panel/Shop_other/tab_label", "Items"},
  };
  for (const auto& [path, caption] : captions) EXPECT_EQ(text_at(p.lines[0], path), caption) << path;
  // The tab being shown is disabled, so it is the one absent from this list.
  EXPECT_EQ(enabled_under(p.lines[0], "canvas/status_screen/shop_panel/Shop_"),
            (Ids{"Shop_armor", "Shop_other"}));

  EXPECT_EQ(buttons_under(p.lines[1], kShelf), armour);
  EXPECT_EQ(enabled_under(p.lines[1], "canvas/status_screen/shop_panel/Shop_"),
            (Ids{"Shop_weapon", "Shop_other"}));

  // The card opens with no coins at all; money is looked at when buying.
  const nlohmann::json& card = p.lines[2];
  EXPECT_EQ(text_at(card, "overlay/item_i/I_text"), "Simple\nheavy helmet");
  EXPECT_EQ(text_at(card, "overlay/item_i/item_i2/I_text"),
            " Defense: 10 \n\n Required level: 1 \n Required strength: 7 \n Required agility: 5 \n\n Price: "
            "800 coins");
}

TEST(ShopPlay, TheCloseButtonHidesTheShop) {
  const Played p =
      play(shopper(0), "press City\npress Handler_OpenShop\npress Handler_CloseShop\nscreen\npress Item0\n");
  // The hidden shop's goods cannot be pressed, so the last command fails after the one screen has
  // been written.
  EXPECT_EQ(p.status, 1);
  ASSERT_EQ(p.lines.size(), 1U);
  EXPECT_EQ(buttons_under(p.lines[0], "canvas/status_screen/shop_panel"), Ids{});
  EXPECT_NE(p.err.find("Item0"), std::string::npos) << p.err;
}

}  // namespace
}  // namespace wq::app
