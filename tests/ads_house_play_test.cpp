/*
 * Drives the house ad through the play script, from the wait for the skip to the reward it leads
 * to. The helper boots the town, sets the pending reward, shows the ad and returns one JSON value
 * for each `state` or `screen` line, in script order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads_hub_fixture.h"

namespace wq::ads {
namespace {

using hub::testing::english;
using nlohmann::json;
using testing::HubAdsGame;

// The house ad shown for the reward a failed show was for, then the script played on it; its `state` and
// `screen` lines.
std::vector<json> play_house_ad(const state::Save& save, Reward pending, const std::string& script) {
  HubAdsGame hub(save);
  hub.frames(1);
  hub.ads().ad_type = pending;
  hub.call("Action9");
  return hub.play(script);
}

TEST(HouseAdPlay, AWoundedHeroIsResetByTheSkipAndKeepsHisHealth) {
  state::Save save = english();
  save.lvl = 7;
  // Below the reset maximum of 250, so the reset must leave these 200 points alone instead of
  // filling them up.
  save.curHealth = 200;
  const auto lines =
      play_house_ad(save, Reward::stats, "seconds 4.5\npress RewardAdRus\nframes 1\nstate\nscreen\n");
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0]["stats"], 35);
  EXPECT_EQ(lines[0]["curHealth"], 200);
  EXPECT_EQ(lines[0]["health"], 250);
  EXPECT_EQ(lines[1]["camera"], json::parse("[-6000,0]"));
}

TEST(HouseAdPlay, TheGiftSkipLeadsToTheChoiceWhoseTakeButtonHandsItOver) {
  state::Save save = english();
  save.lvl = 5;
  // The skip only opens the choice; Reward2 picks the chest and Exit takes it. The first `screen`
  // is read between the two stages, and the last shows the camera back at the town.
  const auto lines = play_house_ad(save, Reward::award,
                                   "seconds 4.5\npress RewardAdRus\nscreen\npress Reward2\npress Exit\n"
                                   "state\nscreen\n");
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0]["camera"], json::parse("[-4000,-5000]"));
  EXPECT_EQ(lines[1]["item"], json::parse(R"(["chest01"])"));
  EXPECT_EQ(lines[1]["loot"], json::array());
  EXPECT_EQ(lines[1]["loot_money"], 0);
  EXPECT_EQ(lines[2]["camera"], json::parse("[0,0]"));
}

}  // namespace
}  // namespace wq::ads
