#pragma once

#include "ads/chains.h"
#include "ads/cooldown.h"
#include "game/context.h"
#include "hub/ad_steps.h"
#include "hub/game.h"

namespace wq::ads {

// The town's advertising: its three chains, the ad buttons, the four rewards and the cool-down of the
// market's ad button and chapter one's revival buttons (the town's `timer_int` and `timer_float`), run
// among the town's own steps. Its routines are the town's handlers ("Game.Handler_watchad",
// "Game.AdLoadMoney_8").
class HubAds final : public hub::AdSteps {
 public:
  HubAds(const game::Context& context, hub::Game& game);

  // The town's scene start and frame.
  void init_sdk() override;
  void reset_chains() override;
  void bind_chapter_buttons() override;
  void cool_down() override;
  void reload() override;

  // The ad buttons: by the record's `ad_type`, the coins, the reset or the gift.
  void Handler_watchad();
  void ShowAdMoney();
  void ShowAdStats();
  void ShowAdAward();
  // Chapter one's revival buttons: an ad if one can show, and the cool-down either way.
  void ShowAdChapter();

  Chains& chains() { return chains_; }

 private:
  void RewardAdMoney();
  void RewardAdChapter();
  void RewardAdStats();
  void RewardAdAward();
  // The no-network notice, or the best ad of the chain and its reward, or the house ad when none can show.
  void show_for_reward(ChainId chain, const char* word, void (HubAds::*reward)());

  game::Context context_;
  hub::Game& game_;
  Chains chains_;
  CooldownShown cooldown_shown_;
};

}  // namespace wq::ads
