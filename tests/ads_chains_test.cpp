/*
 * Tests the ad chains against a network that stores its callbacks and answers on request. A test
 * opens a scene whose Owner holds the Chains, calls start_up(), lets the first loads go with
 * ready() and answers chosen ones with fill(). In the town those first loads take positions 0 to
 * 20: coins, gift and reset with seven tiers each, so load i belongs to chain i / 7 and slot i %
 * 7. Reloads are appended from position 21 on. Frames drive the reload timers.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/chains.h"
#include "engine/engine.h"
#include "engine/storage.h"
#include "services/browser.h"
#include "services/network.h"
#include "state/load.h"

namespace wq::ads {
namespace {

using services::AdFormat;
using services::AdRef;

// An ad network that answers only when the test says so, so each result's moment is the test's.
class HeldNetwork final : public services::AdNetwork {
 public:
  struct Ad final : services::Ad {
    std::string unit;
    bool shown = false;
    bool destroyed = false;
    std::function<void(const services::AdReward&)> on_reward;
    // An ad shows once at most, so repeated show_best() calls have to move on to another tier.
    bool can_show() const override { return !shown && !destroyed; }
    void show() override { shown = true; }
    // Keeps the reward callback for the test to call later. The plain show() leaves on_reward
    // empty, which is how a test tells the two kinds of show apart.
    void show(std::function<void(const services::AdReward&)> reward) override {
      shown = true;
      on_reward = std::move(reward);
    }
    void destroy() override { destroyed = true; }
    std::string response_info() const override { return "filled " + unit; }
  };
  struct Load {
    AdFormat format;
    std::string unit;
    std::vector<std::string> keywords;
    services::AdLoaded done;
  };

  void set_events_on_main_thread(bool on) override { main_thread = on; }
  void initialise(std::function<void(const services::AdInitStatus&)> done) override {
    init = std::move(done);
  }
  services::AdRequest create_request() override { return {}; }
  void load(AdFormat format, std::string_view unit, const services::AdRequest& request,
            services::AdLoaded done) override {
    // The unit arrives as a view, so it is copied into a string that outlasts the call.
    loads.push_back({format, std::string(unit), request.keywords, std::move(done)});
  }

  // initialise() must have stored its callback first, since calling an empty std::function throws.
  void ready() { init(services::AdInitStatus{true}); }
  // Answers load i with an ad; returns it.
  std::shared_ptr<Ad> fill(std::size_t i) {
    auto ad = std::make_shared<Ad>();
    ad->unit = loads.at(i).unit;
    loads.at(i).done(ad, std::nullopt);
    return ad;
  }
  std::vector<std::string> units() const {
    std::vector<std::string> out;
    for (const Load& l : loads) out.push_back(l.unit);
    return out;
  }

  bool main_thread = false;
  std::function<void(const services::AdInitStatus&)> init;
  std::vector<Load> loads;
};

// The owner of the chains, as the town or the prologue is: its frame is the reload step.
class Owner final : public engine::Controller {
 public:
  // The order of the chain list is the order of the first loads, and the load positions used in
  // the tests count on it.
  Owner(const game::Context& context, bool prologue)
      : Controller(prologue ? "Intro" : "Game"),
        prologue_(prologue),
        chains(context, *this,
               prologue ? std::initializer_list<ChainId>{ChainId::prologue}
                        : std::initializer_list<ChainId>{ChainId::coins, ChainId::gift, ChainId::reset}) {}
  void update() override {
    if (prologue_) {
      chains.reload_step({ChainId::prologue});
    } else {
      chains.reload_step({ChainId::coins, ChainId::reset, ChainId::gift});
    }
  }

 private:
  bool prologue_;

 public:
  Chains chains;
};

struct ChainsFixture : ::testing::Test {
  engine::Log log;
  engine::Random random{1};
  engine::EventQueue events;
  // Declared after log, random and events, because members are built in order and the engine is
  // given all three.
  engine::Engine engine{log, random, events};
  engine::MemoryStorage storage;
  services::SimulatedNetwork reach;
  services::RecordingBrowser browser;
  state::Load load;
  HeldNetwork net;
  Owner* owner = nullptr;

  void open(bool prologue = false) {
    // Runs for each scene the engine builds and points owner at the newest one. A Chain& taken
    // before another open() or a scene change must therefore not be used afterwards.
    engine.set_scene_factory([this, prologue](int index) {
      auto scene = std::make_unique<engine::Scene>(index);
      const game::Context context{engine, *scene, load, storage, reach, browser, nullptr, nullptr, &net};
      owner = &scene->add_controller<Owner>(context, prologue);
      return scene;
    });
    ASSERT_TRUE(engine.open(prologue ? 1 : 2));
  }
  Chains& chains() { return owner->chains; }
  void frames(int n, float seconds) {
    for (int i = 0; i < n; ++i) engine.frame(seconds);
  }
  std::string last_log() const { return log.entries().empty() ? "" : log.entries().back().text; }
};

TEST_F(ChainsFixture, FirstLoadsGoOnceTheNetworkIsReadyInTheChainsOrder) {
  for (const bool prologue : {false, true}) {
    SCOPED_TRACE(prologue ? "prologue" : "town");
    // The context holds the address of net, so a new pass empties the same object instead of using
    // another one.
    net = HeldNetwork{};
    open(prologue);
    chains().start_up();
    EXPECT_TRUE(net.main_thread);
    EXPECT_TRUE(net.loads.empty());
    net.ready();
    std::vector<std::string> expected;
    // The prologue's single chain loads the coins units as well, which gives 7 loads there against
    // 21 in the town.
    for (const char* chain : prologue ? std::vector{"coins"} : std::vector{"coins", "gift", "reset"}) {
      for (const auto tier : kTierNames) expected.push_back(fmt::format("{}-{}", chain, tier));
    }
    EXPECT_EQ(net.units(), expected);
    for (const auto& l : net.loads) {
      EXPECT_EQ(l.keywords, std::vector<std::string>{"game"});
      const bool rewarded = l.unit.starts_with("reset") || l.unit.starts_with("gift");
      EXPECT_EQ(l.format, rewarded ? AdFormat::rewarded : AdFormat::interstitial) << l.unit;
    }
    // The first loads leave the chains' state and timers alone.
    const Chain& first = chains().chain(prologue ? ChainId::prologue : ChainId::coins);
    EXPECT_EQ(first.state, "load");
    EXPECT_EQ(first.timer_float, kReloadSeconds);
  }
}

TEST_F(ChainsFixture, EveryReloadMemberIsAHandlerOfItsOwner) {
  for (const bool prologue : {false, true}) {
    open(prologue);
    // The words in the handler names are not the chain names: Money reloads the coins chain, Stats
    // the reset chain and Award the gift chain.
    const std::vector<std::pair<const char*, const char*>> members =
        prologue ? std::vector<std::pair<const char*, const char*>>{{"Intro", "Int"}}
                 : std::vector<std::pair<const char*, const char*>>{
                       {"Game", "Money"}, {"Game", "Stats"}, {"Game", "Award"}};
    for (const auto& [owner_name, word] : members) {
      for (const auto tier : kTierNames) {
        EXPECT_TRUE(engine.scene()->has_handler(fmt::format("{}.AdLoad{}_{}", owner_name, word, tier)))
            << word << tier;
      }
    }
    // Asks for a member of the other owner: a scene has handlers just for the chains its owner
    // holds.
    EXPECT_FALSE(engine.scene()->has_handler(prologue ? "Intro.AdLoadMoney_2" : "Game.AdLoadInt_2"));
  }
}

TEST_F(ChainsFixture, ResultsWriteTheirLineAndOnlyAnAdWithoutErrorFillsTheSlot) {
  struct Case {
    std::size_t load;  // of the 21, coins first, then gift, then reset
    bool ad;
    std::optional<std::string> error;
    engine::Log::Level level;
    std::string line;
  };
  const Case cases[] = {
      {2, true, std::nullopt, engine::Log::Level::info,
       "Interstitial ad loaded with response : filled coins-2"},
      {0, false, "no fill (unit coins-default)", engine::Log::Level::error,
       "interstitial ad failed to load an ad with error : no fill (unit coins-default)"},
      {9, true, std::nullopt, engine::Log::Level::info, "Rewarded ad loaded with response : filled gift-2"},
      {20, false, std::nullopt, engine::Log::Level::error, "Rewarded ad failed to load an ad with error : "},
      // An ad that comes with an error is not kept.
      {16, true, "odd", engine::Log::Level::error, "Rewarded ad failed to load an ad with error : odd"},
  };
  open();
  chains().start_up();
  net.ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto& l = net.loads.at(c.load);
    AdRef ad;
    if (c.ad) {
      auto made = std::make_shared<HeldNetwork::Ad>();
      made->unit = l.unit;
      ad = made;
    }
    std::optional<services::AdLoadError> error;
    if (c.error) error = services::AdLoadError{*c.error};
    l.done(ad, error);
    ASSERT_FALSE(log.entries().empty());
    EXPECT_EQ(log.entries().back().level, c.level);
    EXPECT_EQ(log.entries().back().text, c.line);
    // Load 9 lies between 7 and 14, so it is gift; load 16 is reset. Both give slot 2, as 9 % 7
    // and 16 % 7 are 2.
    const ChainId chain = c.load < 7 ? ChainId::coins : c.load < 14 ? ChainId::gift : ChainId::reset;
    const bool kept = c.ad && !c.error;
    // An empty slot equals a null ad, so without the second test a failed load would count as
    // kept.
    EXPECT_EQ(chains().chain(chain).slots[c.load % 7] == ad && ad != nullptr, kept);
    if (!kept) {
      EXPECT_EQ(chains().chain(chain).slots[c.load % 7], nullptr);
    }
  }
}

TEST_F(ChainsFixture, AReloadMemberRestartsItsTimerDestroysTheTiersAdAndLoadsTheUnitAgain) {
  open();
  chains().start_up();
  net.ready();
  const auto old_ad = net.fill(5);  // coins-8
  Chain& coins = chains().chain(ChainId::coins);
  chains().mark_used(ChainId::coins);
  frames(4, 0.25F);  // the reload timer runs down to 9 s
  // Guards the test itself: had the timer not moved, finding it at kReloadSeconds after the
  // handler would prove no restart.
  ASSERT_LT(coins.timer_float, kReloadSeconds);
  ASSERT_TRUE(engine.scene()->call_handler("Game.AdLoadMoney_8"));
  EXPECT_EQ(coins.state, "load");
  EXPECT_EQ(coins.timer_float, kReloadSeconds);
  EXPECT_TRUE(old_ad->destroyed);
  // The slot is emptied at once, not when the new ad arrives, so the destroyed ad cannot be picked
  // in between.
  EXPECT_EQ(coins.slots[5], nullptr);
  ASSERT_EQ(net.loads.size(), 22U);
  EXPECT_EQ(net.loads.back().unit, "coins-8");
  EXPECT_EQ(net.loads.back().keywords, std::vector<std::string>{"game"});
  // Its result fills the same slot.
  const auto new_ad = net.fill(21);
  EXPECT_EQ(coins.slots[5], new_ad);
}

// With two loads of one unit in flight, the second result would drop the first ad without destroying it.
TEST_F(ChainsFixture, ASecondResultForOneSlotDestroysTheAdItFinds) {
  open();
  chains().start_up();
  net.ready();
  // Each call sends a load of its own, at positions 21 and 22; the second does not wait for the
  // first one's result.
  ASSERT_TRUE(engine.scene()->call_handler("Game.AdLoadStats_4"));
  ASSERT_TRUE(engine.scene()->call_handler("Game.AdLoadStats_4"));
  const auto first = net.fill(21);
  const auto second = net.fill(22);
  EXPECT_TRUE(first->destroyed);
  EXPECT_FALSE(second->destroyed);
  EXPECT_EQ(chains().chain(ChainId::reset).slots[3], second);
}

TEST_F(ChainsFixture, ResultsAndRewardsThatComeAfterTheChainsAreGoneAreDropped) {
  open();
  chains().start_up();
  net.ready();
  const auto ad = net.fill(13);  // gift-10
  ASSERT_TRUE(chains().show_best(ChainId::gift));
  const std::size_t lines = log.entries().size();
  // Both callbacks are taken out beforehand so that they can still be called once the chains are
  // destroyed. They must notice this and return before touching anything. A result or reward that
  // got through would write a log line, so an unchanged line count shows that both were dropped.
  auto late_load = std::move(net.loads.at(0).done);
  auto late_reward = ad->on_reward;
  engine.load_scene(0);  // the factory builds another scene; the old one and its chains go
  engine.frame(0.1F);
  late_load(std::make_shared<HeldNetwork::Ad>(), std::nullopt);
  late_reward(services::AdReward{"reward", 1});
  EXPECT_EQ(log.entries().size(), lines);
}

TEST_F(ChainsFixture, ShowsTakeTheHighestTierThatCanShowAndNameIt) {
  open();
  chains().start_up();
  net.ready();
  const auto low = net.fill(14);   // reset-default
  const auto mid = net.fill(17);   // reset-4
  const auto high = net.fill(20);  // reset-10
  high->destroyed = true;          // an ad that can no longer show is passed over
  Chain& reset = chains().chain(ChainId::reset);
  // Three shows walk down the tiers: 10 is passed over and 4 shows; 4 is then used up and default
  // shows; the third finds nothing, returns false and sets the tier to none.
  EXPECT_TRUE(chains().show_best(ChainId::reset));
  EXPECT_TRUE(mid->shown);
  EXPECT_EQ(reset.tier, "4");
  ASSERT_TRUE(mid->on_reward);
  mid->on_reward(services::AdReward{"reward", 1});
  EXPECT_EQ(last_log(), "Rewarded ad rewarded the user. Type: reward, amount: 1.");
  EXPECT_TRUE(chains().show_best(ChainId::reset));
  EXPECT_EQ(reset.tier, "default");
  EXPECT_FALSE(chains().show_best(ChainId::reset));
  EXPECT_EQ(reset.tier, "none");
  // Interstitials show plainly.
  const auto coins = net.fill(1);
  EXPECT_TRUE(chains().show_best(ChainId::coins));
  EXPECT_TRUE(coins->shown);
  EXPECT_FALSE(coins->on_reward);
}

// The count is taken before the frame's decrement: the reload runs on the first frame that begins below 1 s.
TEST_F(ChainsFixture, TheReloadStepReloadsTheTierNamedOnceTheCountReachesZero) {
  struct Case {
    const char* what;
    float start;
    const char* tier;
    float frame;
    int reload_frame;  // 1-based; 0 for never within the frames run
  };
  // The count is the frame's starting time cut to a whole number. From 10 in quarters, frame 37
  // starts at 1.0 and counts 1, and frame 38 starts at 0.75 and counts 0. In eighths, frame 74 is
  // the first below 1, at 0.875. From 1.1 the second frame starts at 0.85. A start of -1.5 counts
  // -1, which is not 0. Quarters and eighths are exact in float, so rounding does not move the
  // first two results.
  const Case cases[] = {
      {"quarter seconds from 10", 10, "2", 0.25F, 38},
      {"eighths from 10", 10, "10", 0.125F, 74},
      {"from 1.1 the second frame", 1.1F, "default", 0.25F, 2},
      {"-0.6 truncates toward zero to a count of 0", -0.6F, "6", 0.25F, 1},
      {"a count below 0 reloads nothing", -1.5F, "2", 0.25F, 0},
      {"tier none reloads nothing", 10, "none", 0.25F, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    net = HeldNetwork{};
    open();
    Chain& coins = chains().chain(ChainId::coins);
    chains().mark_used(ChainId::coins);
    // The tier is set by hand and start_up() is not called, so the first entry in net.loads can
    // only be the reload.
    coins.tier = c.tier;
    coins.timer_float = c.start;
    int reloaded_on = 0;
    // The bound ends the cases that never reload: 600 frames of 0.25 s are 150 s, far beyond the
    // timer's 10.
    for (int f = 1; f <= 600 && reloaded_on == 0; ++f) {
      engine.frame(c.frame);
      if (!net.loads.empty()) reloaded_on = f;
    }
    EXPECT_EQ(reloaded_on, c.reload_frame);
    if (c.reload_frame != 0) {
      EXPECT_EQ(net.units(), std::vector<std::string>{fmt::format("coins-{}", c.tier)});
      EXPECT_EQ(coins.state, "load");
      // Only one reload: the member set the state back before it loaded.
      frames(60, c.frame);
      EXPECT_EQ(net.loads.size(), 1U);
    }
  }
}

TEST_F(ChainsFixture, TierNoneHoldsTheChainUntilAShowNamesATierThenReloadsOnTheNextFrame) {
  open();
  chains().start_up();
  net.ready();
  Chain& gift = chains().chain(ChainId::gift);
  chains().mark_used(ChainId::gift);
  frames(60, 0.25F);
  // 60 frames of 0.25 s make 15 s, longer than the 10 s timer, yet the count rests at 0. If it ran
  // on below 0, naming a tier later would reload nothing.
  EXPECT_EQ(gift.timer_int, 0);
  EXPECT_EQ(net.loads.size(), 21U);
  net.fill(10);  // gift-4
  ASSERT_TRUE(chains().show_best(ChainId::gift));
  // The show has named tier 4 and the count is already 0, so a single frame is enough.
  engine.frame(0.25F);
  ASSERT_EQ(net.loads.size(), 22U);
  EXPECT_EQ(net.loads.back().unit, "gift-4");
}

}  // namespace
}  // namespace wq::ads
