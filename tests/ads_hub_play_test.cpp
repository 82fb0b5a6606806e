/*
 * Plays the town's advertising from script lines, as a player would meet it: wait, open a panel,
 * press its ad button, close the ad. Each `screen`, `state` or `ads` line in a script adds one
 * JSON value to the result, so the indexes follow the order of those lines. The game lives on
 * between `play` calls, and later scripts continue from the time and panels the earlier ones left.
 * Requests are counted in the ad journal to tell a first load from a reload.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads_hub_fixture.h"

namespace wq::ads {
namespace {

using hub::testing::english;
using testing::HubAdsGame;
using Json = nlohmann::json;

// The market's ad button on a `screen` line: its label and whether it takes presses.
struct AdButton {
  std::string label;
  bool enabled = false;
  bool operator==(const AdButton&) const = default;
};
// A button missing from the screen line yields an empty label and a disabled state, so a
// comparison with an expected label fails instead of throwing.
AdButton market_button(const Json& screen) {
  const std::string path = "canvas/status_screen/market/Handler_watchad";
  AdButton b;
  for (const auto& t : screen["texts"]) {
    if (t["path"] == path) b.label = t["text"];
  }
  for (const auto& button : screen["buttons"]) {
    if (button["path"] == path) b.enabled = button["enabled"];
  }
  return b;
}
std::vector<std::string> texts(const Json& screen) {
  std::vector<std::string> out;
  for (const auto& t : screen["texts"]) out.push_back(t["text"]);
  return out;
}
bool shows(const Json& screen, const std::string& text) {
  const auto all = texts(screen);
  return std::find(all.begin(), all.end(), text) != all.end();
}
// Compares whole journal entries, so the tier, the kind and the trailing word must all match.
int count(const Json& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal["ads"].begin(), journal["ads"].end(), entry));
}

TEST(HubAdsPlay, TheMarketsAdGivesCoinsThenLocksForAMinuteAndItsTierReloads) {
  state::Save save = english();
  save.money = 100;
  HubAdsGame g(save);
  auto out = g.play(
      "ads empty\nads fill coins-2\nseconds 1.5\npress Invent\npress Handler_OpenMarket\nscreen\n"
      "seconds 60\nscreen\npress Handler_watchad\nscreen\nstate\n");
  ASSERT_EQ(out.size(), 4U);
  // The lock starts at 60 with the town and shows whole seconds left: after 1.5 s, 58.5 reads as
  // 58. A further 60 s takes it past its end.
  EXPECT_EQ(market_button(out[0]), (AdButton{"58 sec.", false}));
  EXPECT_EQ(market_button(out[1]), (AdButton{"Get for advertising", true}));
  EXPECT_TRUE(shows(out[2], "coins-2"));
  // The 400 coins are in the record while the ad is still on screen; they do not wait for it to
  // close.
  EXPECT_EQ(out[3]["money"], 500);
  EXPECT_FALSE(g.wiring().object_market[0]->active());
  EXPECT_EQ(g.chain(ChainId::coins).tier, "2");
  EXPECT_TRUE(g.run->log.contains("Interstitial ad loaded with response : filled (unit coins-2)"));
  EXPECT_TRUE(
      g.run->log.contains("interstitial ad failed to load an ad with error : no fill (unit coins-default)"));

  out = g.play(
      "press ad_close\nframes 1\npress Handler_OpenMarket\nscreen\nseconds 8.4\nads\nseconds 1\nads\n");
  ASSERT_EQ(out.size(), 3U);
  EXPECT_EQ(market_button(out[0]), (AdButton{"59 sec.", false}));
  const std::string reload = "request coins-2 interstitial game";
  EXPECT_EQ(count(out[1], reload), 1);  // the first load only, 8.4 s after the press and a frame
  EXPECT_EQ(count(out[2], reload), 2);
  // Twenty more seconds would be enough for further reloads, so the unchanged count shows that one
  // used ad causes one new request.
  out = g.play("seconds 20\nads\n");
  EXPECT_EQ(count(out[0], reload), 2);
}

TEST(HubAdsPlay, AGiftAdShowsOverTheChoiceAndRewardsOnlyWhenWatchedFiveSeconds) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed at once");
    state::Save save = english();
    save.lvl = 5;
    HubAdsGame g(save);
    // The first gift offer comes after three minutes, hence 181 s. No unit has been emptied here,
    // so the chain shows its highest tier, gift-10, and the choice's texts are already present
    // beneath the ad.
    auto out = g.play("seconds 181\npress Action4\npress Handler_watchad\nscreen\n");
    ASSERT_EQ(out.size(), 1U);
    EXPECT_TRUE(shows(out[0], "gift-10"));
    EXPECT_TRUE(shows(out[0], "2000 coins"));
    EXPECT_TRUE(shows(out[0], "Chitin\nchest"));
    out = g.play(std::string(watched ? "seconds 6\n" : "") + "press ad_close\nframes 1\n");
    const std::string line = "Rewarded ad rewarded the user. Type: reward, amount: 1.";
    // Watching decides only whether this line is logged. Both runs go on to receive the chest,
    // since the choice was opened when the ad was shown.
    EXPECT_EQ(g.run->log.contains(line), watched);

    out = g.play("press Reward2\npress Exit\nframes 1\nstate\nscreen\n");
    ASSERT_EQ(out.size(), 2U);
    EXPECT_EQ(out[0]["item"], (std::vector<std::string>{"chest01"}));
    EXPECT_TRUE(out[0]["loot"].empty());
    EXPECT_EQ(out[0]["loot_money"], 0);
    EXPECT_EQ(out[1]["camera"], (std::vector<int>{0, 0}));
    // The offer is over and its tier is reloaded about nine seconds later.
    EXPECT_EQ(g.game().timer_event_int, 0);
    out = g.play("seconds 10\nads\n");
    EXPECT_EQ(count(out[0], "request gift-10 rewarded game"), 2);
  }
}

// No reset unit could show: the house ad stands in, and its skip resets without reloading the chain.
TEST(HubAdsPlay, AResetWithNoAdGoesThroughTheHouseAdAndLoadsNothingAgain) {
  state::Save save = english();
  save.lvl = 7;
  save.power = 12;
  HubAdsGame g(save);
  // The final 20 s outlast the reload delay of about nine seconds, so a reload started by the skip
  // would show up as a second request in the journal.
  auto out = g.play(
      "ads empty\npress Invent\npress Reset_stats\npress Handler_watchad\nframes 1\nscreen\nseconds 4.5\n"
      "press RewardAdRus\nframes 1\nstate\nscreen\nseconds 20\nads\n");
  ASSERT_EQ(out.size(), 4U);
  EXPECT_EQ(out[0]["camera"], (std::vector<int>{-4000, -9000}));
  EXPECT_TRUE(shows(out[0], "Пропустить через 5 сек."));
  EXPECT_EQ(out[1]["stats"], 35);
  EXPECT_EQ(out[1]["power"], 5);
  EXPECT_EQ(out[1]["curHealth"], 250);
  EXPECT_EQ(out[2]["camera"], (std::vector<int>{-6000, 0}));
  EXPECT_EQ(g.chain(ChainId::reset).tier, "none");
  // These are the seven tiers of a chain, requested once each at the start.
  for (const char* tier : {"default", "1", "2", "4", "6", "8", "10"})
    EXPECT_EQ(count(out[3], std::string("request reset-") + tier + " rewarded game"), 1) << tier;
}

}  // namespace
}  // namespace wq::ads
