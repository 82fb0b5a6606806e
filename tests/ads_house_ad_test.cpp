/*
 * Runs the house ad inside the town: its screen comes up, a countdown holds the skip button
 * locked, and a press on the unlocked skip grants the reward left pending in `ad_type`. The town
 * tests set that reward by hand, call Action9, step frames at 60 a second, then read the button,
 * the camera and the player's record. The countdown moves with the frames, so a test steps at
 * least one before it reads the label. One test calls the reset itself on a bare record, with no
 * town around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/grants.h"
#include "ads_hub_fixture.h"
#include "services/settings.h"

namespace wq::ads {
namespace {

using engine::Vec2;
using hub::testing::english;
using testing::HubAdsGame;

constexpr Vec2 kHouseAd{-4000, -9000};
constexpr int kFramesPerSecond = 60;

engine::Node& skip(HubAdsGame& hub) { return *hub.scene().canvas().find("RewardAdRus"); }
bool skip_enabled(HubAdsGame& hub) { return skip(hub).button->interactable(); }

// The house ad shown in place of the ad the reward was for.
void show_house_ad(HubAdsGame& hub, Reward pending) {
  // In play the ad button that found no ad records this value; here it is set directly, so a test
  // can reach the house ad without going through the ad chains.
  hub.ads().ad_type = pending;
  hub.call("Action9");
}

TEST(HouseAd, TheSkipUnlocksAfterItsCountdownAndResetsTheCharacteristics) {
  state::Save save = english();
  save.lvl = 7;
  save.stats = 2;
  save.power = 20;
  save.agility = 11;
  save.intellect = 9;
  save.stamina = 5;
  save.stat_attack = 80;
  save.stat_defense = 34;
  HubAdsGame hub(save);
  hub.frames(1);
  hub.call("Reset_stats");
  show_house_ad(hub, Reward::stats);
  hub.frames(1);
  EXPECT_EQ(hub.camera(), kHouseAd);
  EXPECT_EQ(HubAdsGame::text(&skip(hub)), "Пропустить через 5 сек.");
  EXPECT_FALSE(skip_enabled(hub));
  // A press during the countdown does nothing.
  EXPECT_FALSE(hub.press(&skip(hub)));
  EXPECT_EQ(hub.load().stats, 2);

  // One frame has already run since the show, so 233 more make 234 frames, or 3.9 s. The 36 that
  // follow make 270, or 4.5 s, which puts the unlock between the two checks.
  hub.frames(kFramesPerSecond * 39 / 10 - 1);  // 3.9 s
  EXPECT_EQ(HubAdsGame::text(&skip(hub)), "Пропустить через 1 сек.");
  EXPECT_FALSE(skip_enabled(hub));
  hub.frames(kFramesPerSecond * 6 / 10);  // 4.5 s
  EXPECT_EQ(HubAdsGame::text(&skip(hub)), "Пропустить");
  EXPECT_TRUE(skip_enabled(hub));

  ASSERT_TRUE(hub.press(&skip(hub)));
  const state::Load& load = hub.load();
  // Five points a level: level 7 gives 7 * 5 = 35, and the 2 unspent points are replaced, not
  // added to.
  EXPECT_EQ(load.stats, 35);
  EXPECT_EQ((std::vector<int32_t>{load.power, load.agility, load.intellect, load.stamina}),
            (std::vector<int32_t>{5, 5, 5, 5}));
  EXPECT_EQ(load.stat_attack, 25);
  EXPECT_EQ(load.stat_defense, 10);
  EXPECT_EQ(load.stat_health, 250);
  EXPECT_EQ(load.curHealth, 250);
  EXPECT_EQ(hub.camera(), (Vec2{-6000, 0}));
  EXPECT_FALSE(hub.game().wiring().object_reset[0]->active());
  // The maximum in `health` is checked a frame after the press, while `stat_health` and
  // `curHealth` are already right at the press itself.
  hub.frames(1);
  EXPECT_EQ(hub.load().health, 250);
}

TEST(HouseAd, TheSkipGrantsTheRewardTheTownAskedFor) {
  const struct {
    const char* what;
    Reward pending;
    Vec2 camera;
    int32_t coins;
    bool cool_down;
  } cases[] = {
      {"money", Reward::money, {-6000, 0}, 400, true},
      {"award", Reward::award, {-4000, -5000}, 0, false},
      // Nothing pending: the player stays on the screen.
      {"none", Reward::none, kHouseAd, 0, false},
      {"chapter", Reward::chapter, kHouseAd, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state::Save save = english();
    save.money = 100;
    HubAdsGame hub(save);
    // Past the first minute's lock and into the first gift offer.
    hub.frames(kFramesPerSecond * 200);
    hub.call("Handler_OpenMarket");
    ASSERT_EQ(hub.game().cooldown().timer_int, 0);
    // The offer has to be running here, or a zero at the end would not show that the gift ended
    // it.
    ASSERT_GT(hub.game().timer_event_int, 2);
    show_house_ad(hub, c.pending);
    hub.frames(kFramesPerSecond * 5);
    ASSERT_TRUE(hub.press(&skip(hub)));
    EXPECT_EQ(hub.camera(), c.camera);
    EXPECT_EQ(hub.load().money, 100 + c.coins);
    // Coins start the minute's lock at 60, read before a frame can count it down. The other
    // rewards leave it at 0.
    EXPECT_EQ(hub.game().cooldown().timer_int, c.cool_down ? 60 : 0);
    EXPECT_EQ(hub.game().wiring().object_market[0]->active(), c.coins == 0);
    // The gift offer ends within two frames of the gift, as after a gift ad.
    hub.frames(2);
    EXPECT_EQ(hub.game().timer_event_int == 0, c.pending == Reward::award);
  }
}

// A wounded hero keeps his health through a reset, but never more than the lower maximum the reset leaves.
TEST(HouseAd, AResetNeverLeavesHealthAboveItsNewMaximum) {
  const struct {
    int32_t cur_health;
    int32_t health;
    int32_t after;
  } cases[] = {
      {250, 250, 250}, {200, 250, 200}, {700, 750, 250},  // stamina 15, wounded
      {750, 750, 250}, {0, 750, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cur_health) + " of " + std::to_string(c.health));
    state::Load load;
    load.lvl = 3;
    // Stamina 15 goes with a maximum of 750, at 50 a point. The reset brings stamina back to 5, so
    // the new maximum is 250: 700 comes down to 250, 200 stays, and 0 stays 0 because a reset does
    // not heal.
    load.stamina = 15;
    load.stat_health = c.health;
    load.health = c.health;
    load.curHealth = c.cur_health;
    reset_characteristics(load);
    EXPECT_EQ(load.curHealth, c.after);
    EXPECT_EQ(load.stats, 15);
  }
}

TEST(HouseAd, AnotherShowStartsTheCountdownAgain) {
  HubAdsGame hub(english());
  show_house_ad(hub, Reward::stats);
  hub.frames(kFramesPerSecond * 3);
  EXPECT_EQ(HubAdsGame::text(&skip(hub)), "Пропустить через 2 сек.");
  // Shown again with about 2 s left, the countdown must go back to 5 instead of running on.
  show_house_ad(hub, Reward::stats);
  hub.frames(1);
  EXPECT_EQ(HubAdsGame::text(&skip(hub)), "Пропустить через 5 сек.");
  EXPECT_FALSE(skip_enabled(hub));
}

// The skip's texts are Russian in every language, and before any countdown the skip is free.
TEST(HouseAd, TheSkipReadsTheSameInEveryLanguage) {
  for (const char* lang : {"rus", "eng", "portu", "spa", "none"}) {
    SCOPED_TRACE(lang);
    state::Save save;
    save.lang = lang;
    HubAdsGame hub(save);
    hub.frames(1);
    EXPECT_EQ(HubAdsGame::text(&skip(hub)), "Пропустить");
    EXPECT_TRUE(skip_enabled(hub));
    show_house_ad(hub, Reward::money);
    hub.frames(1);
    EXPECT_EQ(HubAdsGame::text(&skip(hub)), "Пропустить через 5 сек.");
  }
}

TEST(HouseAd, TheAdvertisementOpensTheGamesPageEvenOffline) {
  HubAdsGame hub(english());
  hub.run->network.on = false;
  show_house_ad(hub, Reward::money);
  hub.frames(1);
  ASSERT_TRUE(hub.press(hub.scene().canvas().find("Button_ads")));
  // The whole list is compared, so the page must open exactly once. The press neither grants the
  // pending coins nor leaves the screen.
  EXPECT_EQ(hub.run->browser.opened, (std::vector<std::string>{std::string(services::settings().game_site)}));
  EXPECT_EQ(hub.camera(), kHouseAd);
  EXPECT_EQ(hub.load().money, 0);
}

}  // namespace
}  // namespace wq::ads
