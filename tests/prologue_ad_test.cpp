#include <gtest/gtest.h>

#include <string>

#include "prologue_fixture.h"

namespace wq::prologue {
namespace {

using testing::PrologueGame;

constexpr float kQuarter = 0.25F;

std::string save(const char* lang, int tutorial, int money = 0) {
  return std::string(R"({"lang":")") + lang + R"(","tutorial":)" + std::to_string(tutorial) + R"(,"money":)" +
         std::to_string(money) + "}";
}

// Both ad buttons count down from 60 after the frame's decrement and are free the frame after the count
// reaches 0, in every language.
TEST(PrologueAd, TheCooldownLocksBothButtonsForAMinuteInEveryLanguage) {
  struct Case {
    const char* lang;
    const char* revival;
    const char* accept;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"rus", "Возродиться", "Принять", "59 сек.", "0 сек."},
      {"eng", "Revival", "Accept", "59 sec.", "0 sec."},
      {"portu", "Reviver", "Aceitar", "59 seg.", "0 seg."},
      {"spa", "Renacer", "Aceptar", "59 seg.", "0 seg."},
  };
  for (const Case& c : cases) {
    PrologueGame game(save(c.lang, 9));
    engine::Node& revival = game.node("event1/ShowAd");
    engine::Node& accept = game.node("action1/ShowAd");
    game.run->frame(kQuarter);
    EXPECT_EQ(revival.text->text, c.first) << c.lang;
    EXPECT_EQ(accept.text->text, c.first) << c.lang;
    // 59 s in, the count reads 1; a quarter later the float is below 1 and the label reads 0.
    for (int i = 1; i < 236; ++i) game.run->frame(kQuarter);
    EXPECT_EQ(game.intro().cooldown().timer_int, 1) << c.lang;
    game.run->frame(kQuarter);
    EXPECT_EQ(accept.text->text, c.last) << c.lang;
    EXPECT_FALSE(accept.button->interactable) << c.lang;
    EXPECT_FALSE(revival.button->interactable) << c.lang;
    game.run->frame(kQuarter);
    EXPECT_EQ(revival.text->text, c.revival) << c.lang;
    EXPECT_EQ(accept.text->text, c.accept) << c.lang;
    EXPECT_TRUE(accept.button->interactable) << c.lang;
    EXPECT_TRUE(revival.button->interactable) << c.lang;
    EXPECT_EQ(game.intro().cooldown().timer_float, 0.0F) << c.lang;
  }
}

// A code that is none of the four: the clock still runs out, and neither label nor button is touched.
TEST(PrologueAd, WithAnUnknownLanguageTheCooldownRunsUnseen) {
  PrologueGame game(save("xx", 9));
  game.script("seconds 61\n");
  EXPECT_EQ(game.intro().cooldown().timer_int, 0);
  EXPECT_EQ(game.node("action1/ShowAd").text->text, "");
  EXPECT_FALSE(game.node("action1/ShowAd").button->interactable);
}

// The offer at the reward checkpoint pays 400 coins and shows the coins notice, also with no ad to show;
// offline the reward is lost and nothing else changes.
TEST(PrologueAd, TheRewardOfferPaysOnlineAndIsLostOffline) {
  PrologueGame game(save("eng", 9));
  game.script("ads empty\nseconds 61\n");
  game.taps(3);
  game.press("Action1");
  game.script("network off\npress ShowAd\n");
  EXPECT_EQ(game.camera(), (engine::Vec2{-8000, -3000}));
  EXPECT_TRUE(game.shows(
      "Notification! \n\n An internet connection is required to view ads. \n\n [You have lost the reward.]"));
  EXPECT_EQ(game.load().money, 0);
  EXPECT_TRUE(game.node("action1/ShowAd").button->interactable);
  EXPECT_TRUE(game.node("event1/ShowAd").button->interactable);
  EXPECT_EQ(game.intro().ad_money(), "load");

  game.script("network on\n");
  game.intro().Action(1);
  game.press("ShowAd");
  EXPECT_EQ(game.camera(), (engine::Vec2{-8000, -2000}));
  EXPECT_TRUE(
      game.shows("Notification! \n\n [You have been given a reward.] \n\n [You have received 400 coins.]"));
  EXPECT_EQ(game.load().money, 400);
  EXPECT_EQ(game.intro().block_int(), "none");
  EXPECT_EQ(game.intro().ad_money(), "destroy");
  game.script("frames 1\n");
  EXPECT_EQ(game.node("action1/ShowAd").text->text, "59 sec.");
  EXPECT_FALSE(game.node("action1/ShowAd").button->interactable);
}

// Reviving elsewhere pays nothing and goes back to the checkpoint's panel, online or off.
TEST(PrologueAd, ARevivalReturnsToTheCheckpointWithoutCoins) {
  for (const char* network : {"on", "off"}) {
    PrologueGame game(save("eng", 4, 50));
    game.script(std::string("network ") + network + "\nseconds 61\n");
    game.intro().Event(1);
    game.press("ShowAd");
    EXPECT_EQ(game.camera(), (engine::Vec2{0, -26000})) << network;
    EXPECT_EQ(game.load().money, 50) << network;
    EXPECT_EQ(game.intro().ad_money(), "destroy") << network;
    EXPECT_EQ(game.intro().cooldown().timer_int, 60) << network;
  }
}

}  // namespace
}  // namespace wq::prologue
