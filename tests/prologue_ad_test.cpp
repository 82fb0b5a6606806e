#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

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
    EXPECT_FALSE(accept.button->interactable()) << c.lang;
    EXPECT_FALSE(revival.button->interactable()) << c.lang;
    game.run->frame(kQuarter);
    EXPECT_EQ(revival.text->text, c.revival) << c.lang;
    EXPECT_EQ(accept.text->text, c.accept) << c.lang;
    EXPECT_TRUE(accept.button->interactable()) << c.lang;
    EXPECT_TRUE(revival.button->interactable()) << c.lang;
    EXPECT_EQ(game.intro().cooldown().timer_float, 0.0F) << c.lang;
  }
}

// A code that is none of the four: the clock still runs out, and neither label nor button is touched.
TEST(PrologueAd, WithAnUnknownLanguageTheCooldownRunsUnseen) {
  PrologueGame game(save("xx", 9));
  game.play("seconds 61\n");
  EXPECT_EQ(game.intro().cooldown().timer_int, 0);
  EXPECT_EQ(game.node("action1/ShowAd").text->text, "");
  EXPECT_FALSE(game.node("action1/ShowAd").button->interactable());
}

std::size_t journal_count(PrologueGame& game, std::string_view entry) {
  const auto& journal = game.run->ads.journal();
  return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), entry));
}

std::size_t log_count(PrologueGame& game, std::string_view part) {
  const auto& entries = game.run->log.entries();
  return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [part](const auto& e) {
    return e.text.find(part) != std::string::npos;
  }));
}

// The reward checkpoint, with the offer on view once its cool-down is over.
PrologueGame at_the_offer(const std::string& ads) {
  PrologueGame game(save("eng", 9));
  game.play(ads);
  game.taps(3);
  game.press("Action1");
  game.play("seconds 61\n");
  return game;
}

// The offer shows the highest tier that filled, pays at once and returns to the coins notice; the tier
// shown is reloaded a little over 9 s later.
TEST(PrologueAd, TheRewardOfferShowsTheBestAdAndPays) {
  PrologueGame game = at_the_offer("ads empty\nads fill coins-6 coins-2\n");
  EXPECT_EQ(game.node("action1/ShowAd").text->text, "Accept");
  EXPECT_TRUE(game.run->log.contains("Interstitial ad loaded with response : filled (unit coins-6)"));
  EXPECT_TRUE(
      game.run->log.contains("interstitial ad failed to load an ad with error : no fill (unit coins-10)"));

  game.press("ShowAd");
  EXPECT_TRUE(game.run->ads.screen_up());
  EXPECT_TRUE(game.shows("coins-6"));
  EXPECT_EQ(game.load().money, 400);
  EXPECT_EQ(game.camera(), (engine::Vec2{-8000, -2000}));
  EXPECT_TRUE(
      game.shows("Notification! \n\n [You have been given a reward.] \n\n [You have received 400 coins.]"));
  EXPECT_EQ(game.intro().chain().tier, "6");
  EXPECT_EQ(game.intro().chain().state, "destroy");

  game.play("press ad_close\nframes 1\n");
  EXPECT_EQ(game.node("action1/ShowAd").text->text, "59 sec.");
  EXPECT_FALSE(game.node("action1/ShowAd").button->interactable());
  game.play("seconds 8.9\n");
  EXPECT_EQ(journal_count(game, "request coins-6 interstitial game"), 1U);
  game.play("seconds 0.2\n");
  EXPECT_EQ(journal_count(game, "request coins-6 interstitial game"), 2U);
  EXPECT_EQ(game.intro().chain().state, "load");
  EXPECT_EQ(journal_count(game, "request coins-2 interstitial game"), 1U) << "only the tier shown";
  ASSERT_TRUE(game.scene().call_handler("Intro.AdLoadInt_2"));
  EXPECT_EQ(journal_count(game, "request coins-2 interstitial game"), 2U);
}

// Offline the reward is lost and nothing else changes; online with nothing to show the coins come all
// the same, and no tier is reloaded.
TEST(PrologueAd, TheRewardOfferIsLostOfflineAndPaysWithoutAnAd) {
  PrologueGame game = at_the_offer("ads empty\n");
  game.play("network off\npress ShowAd\n");
  EXPECT_EQ(game.camera(), (engine::Vec2{-8000, -3000}));
  EXPECT_TRUE(game.shows(
      "Notification! \n\n An internet connection is required to view ads. \n\n [You have lost the reward.]"));
  EXPECT_EQ(game.load().money, 0);
  EXPECT_TRUE(game.node("action1/ShowAd").button->interactable());
  EXPECT_TRUE(game.node("event1/ShowAd").button->interactable());
  EXPECT_EQ(game.intro().chain().state, "load");

  game.play("network on\n");
  game.intro().Action(1);
  game.press("ShowAd");
  EXPECT_FALSE(game.run->ads.screen_up());
  EXPECT_EQ(game.camera(), (engine::Vec2{-8000, -2000}));
  EXPECT_EQ(game.load().money, 400);
  EXPECT_EQ(game.intro().chain().tier, "none");
  EXPECT_EQ(game.intro().chain().state, "destroy");
  const std::size_t requests = game.run->ads.journal().size();
  game.play("seconds 12\n");
  EXPECT_EQ(game.run->ads.journal().size(), requests);
}

// A game stopped after the coins and started again plays the offer and its ad, but the coins come once
// and no notice claims them again: the story goes on where the notice would lead.
TEST(PrologueAd, TheOffersCoinsArePaidOncePerGame) {
  PrologueGame game = at_the_offer("");
  const auto saved = [&] { return game.storage->files.at(std::string(state::kSaveFileName)); };
  EXPECT_EQ(saved().find("paid"), std::string::npos) << "the first saves are as they always were";
  game.press("ShowAd");
  EXPECT_EQ(game.load().money, 400);
  game.play("press ad_close\nframes 1\n");
  EXPECT_NE(saved().find(R"("anim_play":false,"reward_ad_paid":true})"), std::string::npos) << saved();

  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE(restart);
    game.restart();
    game.taps(3);
    game.press("Action1");
    game.play("seconds 61\npress ShowAd\n");
    EXPECT_TRUE(game.run->ads.screen_up());
    EXPECT_EQ(game.load().money, 400);
    EXPECT_EQ(game.camera(), (engine::Vec2{0, -74000}));
    EXPECT_TRUE(game.shows("(The first window vanished and another opened.)"));
    EXPECT_FALSE(
        game.shows("Notification! \n\n [You have been given a reward.] \n\n [You have received 400 coins.]"));
    game.play("press ad_close\nframes 1\n");
  }
}

// Reviving elsewhere pays nothing and goes back to the checkpoint's panel; the ad shows only online.
TEST(PrologueAd, ARevivalReturnsToTheCheckpointWithoutCoins) {
  for (const bool online : {true, false}) {
    PrologueGame game(save("eng", 4, 50));
    game.play(std::string("network ") + (online ? "on" : "off") + "\nseconds 61\n");
    game.intro().Event(1);
    EXPECT_EQ(game.node("event1/ShowAd").text->text, "Revival");
    game.press("ShowAd");
    EXPECT_EQ(game.run->ads.screen_up(), online);
    EXPECT_EQ(journal_count(game, "show coins-10"), online ? 1U : 0U);
    EXPECT_EQ(game.camera(), (engine::Vec2{0, -26000})) << online;
    EXPECT_EQ(game.load().money, 50) << online;
    EXPECT_EQ(game.intro().chain().state, "destroy") << online;
    EXPECT_EQ(game.intro().cooldown().timer_int, 60) << online;
  }
}

// The prologue's loads still under way when it hands over to the main scene never reach it.
TEST(PrologueAd, LoadsUnderWayAtTheHandOverAreDropped) {
  PrologueGame game(save("eng", 9));
  game.play("ads delay 2\nframes 2\n");
  EXPECT_EQ(journal_count(game, "request coins-6 interstitial game"), 1U);
  game.intro().StartGame();
  game.play("seconds 3\n");
  EXPECT_EQ(game.run->engine.scene()->index(), 2);
  EXPECT_EQ(log_count(game, "Interstitial ad loaded with response : filled (unit coins-6)"), 1U)
      << "the main scene's own load only";
}

}  // namespace
}  // namespace wq::prologue
