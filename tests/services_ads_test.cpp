/*
 * Runs simulated ads beside a live engine and checks what comes back and when. A load returns at
 * once and its outcome arrives as frames pass, so the tests act, run frames, then compare the text
 * gathered in `trace`, the ads journal and the engine's overlay. Time moves in steps of 0.1 s, so
 * frame counts read as tenths of a second: 10 frames are 1 s. Building a scene tells the ads that
 * the one before it ended, which the last test relies on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/view.h"
#include "services/simulated_ads.h"

namespace wq::services {
namespace {

constexpr float kFrame = 0.1F;

// One engine on an empty scene with the network beside it, time passing as a game run passes it.
struct AdsFixture : ::testing::Test {
  // The order of these members matters: the engine is built from the log, random source and queue,
  // and the ads from the engine and network, so each must exist before its user and be destroyed
  // after it.
  engine::Log log;
  engine::Random random{1};
  engine::EventQueue events;
  engine::Engine engine{log, random, events};
  SimulatedNetwork network;
  SimulatedAds ads{engine, network, {"coins-2", "reset-2"}};
  std::string trace;

  void SetUp() override {
    engine.set_scene_factory([this](int index) {
      // Runs for the first scene too, and before the new scene exists.
      ads.scene_ended();
      return std::make_unique<engine::Scene>(index);
    });
    ASSERT_TRUE(engine.open(2));
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      ads.advance(kFrame);
      engine.frame(kFrame);
    }
  }

  // A load whose result lands in `got`.
  void load(std::string_view unit, AdFormat format = AdFormat::interstitial) {
    // The callback and `results_` share this slot, so it stays valid however much the vector grows
    // before the answer comes.
    auto got = std::make_shared<AdRef>();
    AdRequest request = ads.create_request();
    request.add_keyword("game");
    ads.load(format, unit, request, [this, got](AdRef ad, std::optional<AdLoadError> error) {
      trace += error ? error->text : ad->response_info();
      trace += ";";
      *got = std::move(ad);
    });
    // Stored as the request is sent, so indexes follow the order of requests and a slot stays null
    // until its load is filled.
    results_.push_back(got);
  }
  AdRef result(std::size_t i) const { return *results_.at(i); }
  std::size_t results_count() const { return results_.size(); }

 private:
  std::vector<std::shared_ptr<AdRef>> results_;
};

TEST_F(AdsFixture, LoadsEndAfterTheDelayAsTheyWereToldWhenSent) {
  struct Case {
    const char* unit;
    bool fill_all;
    std::optional<bool> fill_unit;
    bool network_on;
    const char* text;
    const char* journal;
  };
  // The rows share one fixture, so settings made by one row are still there for the next. Each row
  // sets the general fill afresh; a fill set for one unit wins over it, and an unreachable network
  // or an unknown unit fails even with the general fill on.
  const Case cases[] = {
      {"coins-2", true, std::nullopt, true, "filled (unit coins-2);", "loaded coins-2"},
      {"coins-2", false, std::nullopt, true, "no fill (unit coins-2);", "no-fill coins-2"},
      {"coins-2", false, true, true, "filled (unit coins-2);", "loaded coins-2"},
      {"coins-2", true, false, true, "no fill (unit coins-2);", "no-fill coins-2"},
      {"coins-2", true, std::nullopt, false, "network unreachable (unit coins-2);", "failed coins-2"},
      {"coins-9", true, std::nullopt, true, "invalid ad unit (unit coins-9);", "failed coins-9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    trace.clear();
    ads.set_fill(c.fill_all);
    if (c.fill_unit) ads.set_fill(c.unit, *c.fill_unit);
    network.on = c.network_on;
    load(c.unit);
    ads.set_fill(!c.fill_all);  // a later change does not reach a load in flight
    EXPECT_EQ(trace, "") << "nothing answers from inside the call";
    frames(9);
    EXPECT_EQ(trace, "") << "0.9 s is before the delay";
    frames(1);
    EXPECT_EQ(trace, c.text);
    EXPECT_EQ(ads.journal().back(), c.journal);
  }
}

TEST_F(AdsFixture, InitialisingCompletesAtTheNextDeliveryAndTheJournalKeepsOrder) {
  bool ready = false;
  ads.initialise([&](const AdInitStatus& status) { ready = status.ready; });
  EXPECT_FALSE(ready);
  frames(1);
  EXPECT_TRUE(ready);

  // With 0.1 s frames a delay of 0.25 s is passed on the third frame, at 0.3 s.
  ads.set_delay(0.25F);
  load("coins-2");
  load("coins-2", AdFormat::rewarded);
  frames(3);
  ASSERT_NE(result(0), nullptr);
  ASSERT_NE(result(1), nullptr);
  EXPECT_NE(result(0), result(1)) << "two loads of one unit in flight are two ads";
  // Destroying writes its journal line at once, with no frame in between. The reference held here
  // stays usable, but the ad behind it can no longer be shown.
  result(0)->destroy();
  EXPECT_EQ(ads.journal(),
            (std::vector<std::string>{"request coins-2 interstitial game", "request coins-2 rewarded game",
                                      "loaded coins-2", "loaded coins-2", "destroy coins-2"}));
  EXPECT_FALSE(result(0)->can_show());
}

TEST_F(AdsFixture, ARewardedAdRewardsOnceAfterFiveSecondsUpAndNotWhenClosedSooner) {
  struct Case {
    int frames_up;
    bool rewarded;
  };
  // 49 and 51 frames are 4.9 s and 5.1 s, one frame either side of the five seconds. 120 frames
  // are 12 s, long enough to show that a second reward does not follow.
  for (const Case c : {Case{49, false}, Case{51, true}, Case{120, true}}) {
    SCOPED_TRACE(c.frames_up);
    ASSERT_TRUE(engine.open(2));
    load("reset-2", AdFormat::rewarded);
    frames(10);
    // Results pile up over the rows of this loop, so the newest is this row's ad.
    const AdRef ad = result(results_count() - 1);
    ASSERT_TRUE(ad && ad->can_show());
    int rewards = 0;
    ad->show([&](const AdReward& r) {
      EXPECT_EQ(r.type, "reward");
      EXPECT_EQ(r.amount, 1);
      ++rewards;
    });
    EXPECT_FALSE(ad->can_show()) << "an ad shows once";
    EXPECT_TRUE(ads.screen_up());
    frames(c.frames_up);
    engine::Node* close = engine.scene()->overlay().find("ad_close");
    ASSERT_NE(close, nullptr);
    // Pressed by position, so the close button must really be on top at its own centre.
    engine.press_at(engine::view_centre(*engine.scene(), *close));
    frames(2);
    EXPECT_FALSE(ads.screen_up());
    EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
  }
}

TEST_F(AdsFixture, TheAdScreenTakesEveryPressAndOutlivesItsDestroyedAd) {
  std::string pressed;
  engine::Node& below = engine.scene()->canvas().add_child("below");
  below.set_size({1280, 720});
  below.button.emplace();
  below.button->add_listener([&] { pressed += "below;"; });
  load("coins-2");
  frames(10);
  result(0)->show();
  engine.press_at({640, 360});
  frames(1);
  EXPECT_EQ(pressed, "");
  // A card the game opens under the ad goes beneath it.
  engine::Node& card = engine.scene()->overlay().add_child("card");
  // As large as the whole view, so a press at the centre would reach the card if the ad did not
  // cover it.
  card.set_size({1280, 720});
  card.button.emplace();
  card.button->add_listener([&] { pressed += "card;"; });
  result(0)->destroy();
  frames(1);
  engine.press_at({640, 360});
  EXPECT_EQ(pressed, "");
  EXPECT_TRUE(ads.screen_up()) << "destroying the ad leaves its screen up";
  engine::Node* close = engine.scene()->overlay().find("ad_close");
  engine.press_at(engine::view_centre(*engine.scene(), *close));
  frames(1);
  // With the ad closed the same point now reaches the card, and not the button on the canvas below
  // it.
  engine.press_at({640, 360});
  EXPECT_EQ(pressed, "card;");
  EXPECT_EQ(ads.journal().back(), "close coins-2");
}

TEST_F(AdsFixture, ASceneThatEndedGetsNoResultNoRewardAndKeepsNoAd) {
  load("coins-2");
  load("reset-2", AdFormat::rewarded);
  frames(10);
  const AdRef shown = result(1);
  int rewards = 0;
  shown->show([&](const AdReward&) { ++rewards; });
  // This third load is still in flight when the scene changes: 0.3 s have passed and loads take
  // longer than 0.9 s.
  load("coins-2");
  frames(3);
  engine.load_scene(1);
  // 6 s cover both the pending load's delay and the five seconds a reward needs, so neither is
  // missing merely for lack of time.
  frames(60);
  EXPECT_EQ(trace, "filled (unit coins-2);filled (unit reset-2);");
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(result(0)->can_show());
  EXPECT_FALSE(ads.screen_up());
  EXPECT_EQ(engine.scene()->overlay().find("ad_screen"), nullptr);
}

}  // namespace
}  // namespace wq::services
