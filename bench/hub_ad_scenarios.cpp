#include "ads/hub_ads.h"
#include "hub/game.h"
#include "scenarios.h"

namespace wq::bench {

std::shared_ptr<MainSceneRun> at_the_market(std::string_view name) {
  auto game = std::make_shared<MainSceneRun>(name, R"({"lang":"eng","tutorial":10})");
  game->scene().call_handler("Game.Invent");
  game->scene().call_handler("Game.Handler_OpenMarket");
  for (int i = 0; i < 2 * 60; ++i) game->run->frame();
  return game;
}

namespace {

// The market's ad button and the revival buttons counting down: their labels change once a second.
std::function<void()> market_counting() {
  auto game = at_the_market("town-ads-count");
  hub::Game& town = *game->scene().controller<hub::Game>();
  return [game, &town] {
    if (town.cooldown().timer_int < 2) town.cooldown().restart();
    game->run->frame();
  };
}

// The same once the lock is over: nothing changes from frame to frame.
std::function<void()> market_ready() {
  auto game = at_the_market("town-ads-ready");
  for (int i = 0; i < 60 * 60; ++i) game->run->frame();
  return [game] { game->run->frame(); };
}

}  // namespace

std::vector<Scenario> hub_ad_scenarios() {
  return {
      {"town_ads_count",
       "a main-scene frame on the market, its three chains loaded, the ad button counting down",
       market_counting},
      {"town_ads_ready", "a main-scene frame on the market, its three chains loaded, the ad button free",
       market_ready},
  };
}

}  // namespace wq::bench
