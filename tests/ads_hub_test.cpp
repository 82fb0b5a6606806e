/*
 * Checks how the town's ad buttons, its three ad chains and the shared one-minute lock work
 * together. A button picks a chain, the highest loaded tier is shown and the reward is granted at
 * once; with nothing loaded the house ad stands in, and offline a notice does. A used tier is
 * requested again later by the town's frame. The tests fill chosen units first and step frames so
 * that the loads land, and only then change the network or press, because the result depends on
 * what is loaded at the press.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads_hub_fixture.h"

namespace wq::ads {
namespace {

using engine::Vec2;
using hub::testing::english;
using testing::HubAdsGame;

constexpr Vec2 kStatus{-6000, 0};
constexpr Vec2 kNoNetwork{-4000, -3000};
constexpr Vec2 kGiftChoice{-4000, -5000};
constexpr Vec2 kHouseAd{-4000, -9000};

TEST(HubAds, TheTownLoadsItsThreeChainsAtStartAndReloadsAfterItsFrame) {
  HubAdsGame g(english());
  g.fill_only({"coins-2"});
  const auto requests = g.journal_with("request");
  // Three chains of seven tiers, requested in the order coins, gift, reset, so index 7 is the
  // first gift request.
  ASSERT_EQ(requests.size(), 21U);
  EXPECT_EQ(requests.front(), "request coins-default interstitial game");
  EXPECT_EQ(requests[7], "request gift-default rewarded game");
  EXPECT_EQ(requests.back(), "request reset-10 rewarded game");
  // Slots follow the tier order default, 1, 2, 4 and so on: slot 2 holds coins-2, and slot 0 stays
  // empty because its unit did not fill.
  EXPECT_NE(g.chain(ChainId::coins).slots[2], nullptr);
  EXPECT_EQ(g.chain(ChainId::coins).slots[0], nullptr);
  EXPECT_TRUE(g.run->log.contains("Interstitial ad loaded with response : filled (unit coins-2)"));
  EXPECT_TRUE(
      g.run->log.contains("interstitial ad failed to load an ad with error : no fill (unit coins-default)"));

  // The town's frame runs the reload step: a used ad's tier loads again once the reload timer is out.
  g.ads().ShowAdMoney();
  // Held by reference, so the checks after the frames see the chain's new state without fetching
  // it again.
  const Chain& coins = g.chain(ChainId::coins);
  ASSERT_EQ(coins.state, "destroy");
  ASSERT_EQ(coins.tier, "2");
  // Eleven seconds leave room for the reload delay. The used ad is destroyed once and its tier
  // requested a second time.
  g.frames(11 * 60);
  EXPECT_EQ(coins.state, "load");
  EXPECT_EQ(g.journal_with("request coins-2").size(), 2U);
  EXPECT_EQ(g.journal_with("destroy coins-2").size(), 1U);
}

TEST(HubAds, TheAdButtonsShowTheBestAdOfTheirChainAndGrantAtOnceOrFallBack) {
  struct Case {
    const char* what;
    // The word in the player's record that selects the reward. For the gift it is "reward",
    // although the enumerator is `Reward::award`; the word "award" matches nothing, as the last
    // case shows.
    const char* record_word;
    std::vector<const char*> filled;
    bool online;
    const char* shown;  // "" for none
    std::optional<ChainId> chain;
    const char* tier;
    int32_t coins;
    Vec2 camera;
    // What stays in `ad_type` after the press. It is kept even when the reward has been granted,
    // and the house ad's skip reads it.
    Reward pending;
  };
  const Case cases[] = {
      {"coins, one tier loaded",
       "money",
       {"coins-2"},
       true,
       "coins-2",
       ChainId::coins,
       "2",
       400,
       kStatus,
       Reward::money},
      {"coins, the highest tier first",
       "money",
       {"coins-1", "coins-8"},
       true,
       "coins-8",
       ChainId::coins,
       "8",
       400,
       kStatus,
       Reward::money},
      {"coins, nothing loaded: the house ad",
       "money",
       {},
       true,
       "",
       ChainId::coins,
       "none",
       0,
       kHouseAd,
       Reward::money},
      {"coins, offline: the notice",
       "money",
       {"coins-2"},
       false,
       "",
       ChainId::coins,
       "none",
       0,
       kNoNetwork,
       Reward::money},
      {"reset",
       "stats",
       {"reset-1", "reset-10"},
       true,
       "reset-10",
       ChainId::reset,
       "10",
       0,
       kStatus,
       Reward::stats},
      {"reset, nothing loaded", "stats", {}, true, "", ChainId::reset, "none", 0, kHouseAd, Reward::stats},
      {"gift", "reward", {"gift-4"}, true, "gift-4", ChainId::gift, "4", 0, kGiftChoice, Reward::award},
      {"gift, offline", "reward", {"gift-4"}, false, "", ChainId::gift, "none", 0, kNoNetwork, Reward::award},
      {"another word does nothing",
       "award",
       {"coins-2", "gift-4"},
       true,
       "",
       std::nullopt,
       "",
       0,
       kStatus,
       Reward::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state::Save save = english();
    save.money = 100;
    save.lvl = 3;
    HubAdsGame g(save);
    g.fill_only(c.filled);
    g.call("Invent");
    g.call("Handler_OpenMarket");
    // Written after the market is opened, so that the case's own word is the one in the record
    // when Handler_watchad runs.
    g.load().ad_type = c.record_word;
    // Switched off only after the loads have landed: the offline cases hold a loaded ad and still
    // get the notice, with the tier set to "none".
    g.run->network.on = c.online;
    g.call("Handler_watchad");

    EXPECT_EQ(g.ad_on_screen(), c.shown);
    EXPECT_EQ(g.load().money, 100 + c.coins);
    EXPECT_EQ(g.camera(), c.camera);
    EXPECT_EQ(g.ads().ad_type, c.pending);
    if (c.chain) {
      const Chain& chain = g.chain(*c.chain);
      EXPECT_EQ(chain.tier, c.tier);
      // Only a shown ad is used up and reloaded.
      EXPECT_EQ(chain.state, *c.shown != '\0' ? "destroy" : "load");
    }
    // The coins lock the market's ad button; the reset and the gift leave the lock alone.
    EXPECT_EQ(g.game().cooldown().timer_int, c.coins > 0 ? 60 : 58);
    EXPECT_EQ(g.wiring().object_market[0]->active(), c.coins == 0);
    if (c.pending == Reward::stats && *c.shown != '\0') {
      EXPECT_FALSE(g.wiring().object_reset[0]->active());
      // Level 3 at five points a level.
      EXPECT_EQ(g.load().stats, 15);
    }
    if (c.pending == Reward::award && *c.shown != '\0') {
      // The town ends the offer in its own frames, not in the press, so the timers are read two
      // frames later.
      g.frames(2);
      EXPECT_EQ(g.game().timer_event_int, 0);
      EXPECT_EQ(g.game().timer_event2_int, 180);
    }
  }
}

// Each button names its reward itself: a panel left open under another screen once asked for that one's.
TEST(HubAds, EachAdButtonGrantsItsOwnPanelsRewardWhateverOpenedLast) {
  struct Case {
    const char* what;
    std::vector<const char*> opened;  // in this order, as the player opens them
    bool reset_button;                // the reset panel's watch button, else the market's ad button
    int32_t coins;
    const char* shown;
  };
  const Case cases[] = {
      {"the market's button after the gift offer was shown",
       {"Handler_OpenMarket", "Action4", "Invent"},
       false,
       400,
       "coins-2"},
      {"the reset panel's button over a market opened from the shop",
       {"Reset_stats", "Handler_OpenMarket"},
       true,
       0,
       "reset-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state::Save save = english();
    save.money = 100;
    HubAdsGame g(save);
    // One unit of every chain is filled, so a press that went to the wrong chain would put that
    // chain's unit on screen instead of passing unnoticed.
    g.fill_only({"coins-2", "reset-2", "gift-2"});
    g.frames(61 * 60);  // past the market button's first lock
    g.call("Invent");
    for (const char* routine : c.opened) g.call(routine);
    // The buttons are taken from the wiring and pressed as nodes, since the reward must come from
    // the button itself and not from the panel opened last.
    engine::Node* button = c.reset_button ? g.wiring().object_reset[1] : g.wiring().button_market[0];
    ASSERT_TRUE(g.press(button));
    EXPECT_EQ(g.ad_on_screen(), c.shown);
    EXPECT_EQ(g.load().money, 100 + c.coins);
    // In play the word is the one its panel set: the record keeps the same value as without the mend.
    EXPECT_EQ(g.load().ad_type, c.reset_button ? "stats" : "money");
  }
}

TEST(HubAds, TheResetRestoresTheBaseCharacteristicsAndNeverLeavesHealthAboveItsNewMaximum) {
  struct Case {
    const char* what;
    int32_t cur;
    int32_t health;
    int32_t stamina;
    // The lower of the current health and the new maximum of 250: 700 of 750 becomes 250, while
    // 200 stays 200.
    int32_t after;
  };
  const Case cases[] = {
      {"at full health", 250, 250, 5, 250},
      {"at full health with more stamina", 750, 750, 15, 250},
      {"wounded below the new maximum keeps his health", 200, 250, 5, 200},
      {"wounded above the new maximum comes down to it", 700, 750, 15, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state::Save save = english();
    save.lvl = 7;
    save.stats = 3;
    save.power = 12;
    save.agility = 9;
    save.intellect = 8;
    save.stamina = c.stamina;
    save.stat_attack = 60;
    save.stat_defense = 22;
    // Health is 50 a point of stamina, so stamina 15 gives 750 and the base of 5 gives 250.
    save.stat_health = 50 * c.stamina;
    save.curHealth = c.cur;
    HubAdsGame g(save);
    g.fill_only({"reset-default"});
    // Confirms that the boot derived the old maximum from the save, or the cases with 750 would
    // not test a lowered one.
    ASSERT_EQ(g.load().health, c.health);
    g.call("Invent");
    g.call("Reset_stats");
    ASSERT_TRUE(g.press(g.wiring().object_reset[1]));
    EXPECT_EQ(g.ad_on_screen(), "reset-default");
    const state::Load& l = g.load();
    EXPECT_EQ(l.stats, 35);
    EXPECT_EQ((std::vector<int32_t>{l.power, l.agility, l.intellect, l.stamina}),
              (std::vector<int32_t>{5, 5, 5, 5}));
    EXPECT_EQ(l.stat_attack, 25);
    EXPECT_EQ(l.stat_defense, 10);
    EXPECT_EQ(l.stat_health, 250);
    // Checked before the next frame, so the reset itself must bring the health down and cannot
    // leave it to the town's frame. The maximum in `health` is read after that frame.
    EXPECT_EQ(l.curHealth, c.after);
    g.frames(1);
    EXPECT_EQ(l.health, 250);
    EXPECT_LE(l.curHealth, l.health);
  }
}

TEST(HubAds, ARevivalShowsACoinsAdWhenOneCanAndRestartsTheLockEitherWay) {
  struct Case {
    const char* what;
    std::vector<const char*> filled;
    bool online;
    const char* shown;
    const char* tier;  // the coins chain's tier field after, from "6", shown before
  };
  const Case cases[] = {
      {"online with an ad", {"coins-4"}, true, "coins-4", "4"},
      {"online without one: no house ad", {}, true, "", "none"},
      {"offline: no notice, the tier kept", {"coins-4"}, false, "", "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HubAdsGame g(english());
    std::vector<const char*> filled = c.filled;
    // Filled in every case, because the first ad has to come from a tier above coins-4 for the
    // kept, changed and cleared tier fields to be told apart.
    filled.push_back("coins-6");
    g.fill_only(filled);
    // A coins ad shown earlier names its tier, which does not fill again.
    g.ads().ShowAdMoney();
    ASSERT_EQ(g.ad_on_screen(), "coins-6");
    g.run->ads.set_fill("coins-6", false);
    g.play("press ad_close\n");
    // Long enough for both the reload attempt, which now finds coins-6 unfilled, and the 60 s lock
    // that would keep the revival button disabled.
    g.frames(61 * 60);
    ASSERT_EQ(g.chain(ChainId::coins).tier, "6");
    g.run->network.on = c.online;
    engine::Node* revival = g.wiring().button_chapter1[0];
    ASSERT_NE(revival, nullptr);
    ASSERT_TRUE(revival->button->interactable());
    g.scene().press(*revival);
    EXPECT_EQ(g.ad_on_screen(), c.shown);
    EXPECT_EQ(g.chain(ChainId::coins).tier, c.tier);
    // All three cases end in "destroy", even with no ad shown. The market's ad buttons differ:
    // there a press that shows nothing leaves "load".
    EXPECT_EQ(g.chain(ChainId::coins).state, "destroy");
    // `Reward::chapter` has nothing to hand out later: a house ad skip with this value pending
    // grants nothing.
    EXPECT_EQ(g.ads().ad_type, Reward::chapter);
    // Restarted at the full minute whether or not an ad was shown. The button itself is disabled
    // by the next frame, not by the press.
    EXPECT_EQ(g.game().cooldown().timer_int, 60);
    // The chapter's own restart ran first; the revival moves the town's camera nowhere else.
    EXPECT_NE(g.camera(), kHouseAd);
    EXPECT_NE(g.camera(), kNoNetwork);
    g.frames(1);
    EXPECT_FALSE(revival->button->interactable());
  }
}

TEST(HubAds, TheLockCountsDownOnTheMarketAndRevivalButtonsInFourLanguages) {
  struct Case {
    const char* lang;
    const char* counting;
    const char* market_ready;
    const char* revival_ready;
  };
  const Case cases[] = {
      {"rus", "58 сек.", "Получить за рекламу", "Возродиться"},
      {"eng", "58 sec.", "Get for advertising", "Revival"},
      {"portu", "58 seg.", "Obter para publicidade", "Reviver"},
      {"spa", "58 seg.", "Obtener para publicidad", "Renacer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    state::Save save = english();
    save.lang = c.lang;
    HubAdsGame g(save);
    // Ninety frames with the boot frame leave 58.5 s of the lock, shown as 58. The 59 s stepped
    // later bring the total to 60.5 s, just past its end.
    g.frames(89);  // 1.5 s with the boot frame
    const hub::Wiring& w = g.wiring();
    EXPECT_EQ(HubAdsGame::text(w.text_merch[5]), c.counting);
    EXPECT_FALSE(w.button_market[0]->button->interactable());
    // Picture 0 goes with the locked button and picture 1 with the ready one.
    EXPECT_EQ(HubAdsGame::picture(w.button_market[0]), w.sprite_button[0]);
    // The three revival buttons share the market's lock, so they must show the same count and
    // unlock together.
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(HubAdsGame::text(w.text_chapter1[i]), c.counting);
      EXPECT_FALSE(w.button_chapter1[i]->button->interactable());
    }
    g.frames(60 * 59);
    EXPECT_EQ(HubAdsGame::text(w.text_merch[5]), c.market_ready);
    EXPECT_TRUE(w.button_market[0]->button->interactable());
    EXPECT_EQ(HubAdsGame::picture(w.button_market[0]), w.sprite_button[1]);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(HubAdsGame::text(w.text_chapter1[i]), c.revival_ready);
      EXPECT_TRUE(w.button_chapter1[i]->button->interactable());
    }
  }
}

TEST(HubAds, ALanguageOfNoneOfTheFourRunsTheLockButTouchesNoButton) {
  state::Save save = english();
  save.lang = "none";
  HubAdsGame g(save);
  const hub::Wiring& w = g.wiring();
  // Taken before the frames run, so the test compares the button with its own starting state and
  // needs no expected text.
  const std::string label = HubAdsGame::text(w.text_merch[5]);
  const bool enabled = w.button_market[0]->button->interactable();
  g.frames(130);
  // With the boot frame, 131 frames are about 2.2 s, and 57.8 reads as 57: the lock runs although
  // no label shows it.
  EXPECT_EQ(g.game().cooldown().timer_int, 57);
  EXPECT_EQ(HubAdsGame::text(w.text_merch[5]), label);
  EXPECT_EQ(w.button_market[0]->button->interactable(), enabled);
}

}  // namespace
}  // namespace wq::ads
