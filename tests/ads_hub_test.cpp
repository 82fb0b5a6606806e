#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/hub_ads.h"
#include "hub_fixture.h"

namespace wq::ads {
namespace {

using hub::testing::english;
using hub::testing::HubGame;

struct HubAdsGame : HubGame {
  using HubGame::HubGame;
  HubAds& ads() { return *dynamic_cast<HubAds*>(game().ads()); }
  Chain& chain(ChainId id) { return ads().chains().chain(id); }
  std::vector<std::string> journal_with(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : run->ads.journal()) {
      if (e.starts_with(prefix)) out.push_back(e);
    }
    return out;
  }
};

TEST(HubAdsTest, TheTownLoadsItsThreeChainsAtStartAndReloadsAfterItsFrame) {
  HubAdsGame g(english());
  g.run->ads.set_fill(false);
  g.run->ads.set_fill("coins-2", true);
  g.frames(90);
  const auto requests = g.journal_with("request");
  ASSERT_EQ(requests.size(), 21U);
  EXPECT_EQ(requests.front(), "request coins-default interstitial game");
  EXPECT_EQ(requests[7], "request gift-default rewarded game");
  EXPECT_EQ(requests.back(), "request reset-10 rewarded game");
  EXPECT_NE(g.chain(ChainId::coins).slots[2], nullptr);
  EXPECT_EQ(g.chain(ChainId::coins).slots[0], nullptr);
  EXPECT_TRUE(g.run->log.contains("Interstitial ad loaded with response : filled (unit coins-2)"));
  EXPECT_TRUE(
      g.run->log.contains("interstitial ad failed to load an ad with error : no fill (unit coins-default)"));
  EXPECT_TRUE(g.scene().has_handler("Game.AdLoadAward_10"));

  // The town's frame runs the reload step.
  Chain& coins = g.chain(ChainId::coins);
  coins.state = "destroy";
  coins.tier = "2";
  coins.timer_float = 0.5F;
  g.frames(1);
  EXPECT_EQ(coins.state, "load");
  EXPECT_EQ(g.journal_with("request coins-2").size(), 2U);
  EXPECT_EQ(g.journal_with("destroy coins-2").size(), 1U);
}

}  // namespace
}  // namespace wq::ads
