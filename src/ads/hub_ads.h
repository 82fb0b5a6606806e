#pragma once

#include <cstdint>

#include "ads/ad_steps.h"
#include "ads/chains.h"
#include "ads/town.h"
#include "game/context.h"

namespace wq::ads {

// The reward a show routine was for: the town's own `ad_type`, apart from the record's field of that name
// (which says which reward the ad buttons ask for). The house ad's skip grants by it.
enum class Reward : std::uint8_t { none, money, stats, award, chapter };

// The town's advertising: its three chains, the ad buttons, the four rewards and the house ad's skip, run
// among the town's own steps. Its routines are the town's handlers ("Game.Handler_watchad",
// "Game.AdLoadMoney_8", "Game.RewardAdRus").
class HubAds final : public AdSteps {
 public:
  HubAds(const game::Context& context, Town& town);

  // The town's scene start and frame.
  void init_sdk() override;
  void reset_chains() override;
  void bind_chapter_buttons() override;
  void reload() override;

  // The ad buttons: by the record's `ad_type`, the coins, the reset or the gift.
  void Handler_watchad();
  void ShowAdMoney();
  void ShowAdStats();
  void ShowAdAward();
  // Chapter one's revival buttons: an ad if one can show, and the cool-down either way.
  void ShowAdChapter();
  // The house ad's skip: the reward the failed show was for, then the screen that reward belongs on. Any
  // other reward grants nothing and leaves the screen as it is.
  void RewardAdRus();

  Chains& chains() { return chains_; }

  // The reward of the last show, until the next one.
  Reward ad_type = Reward::none;

 private:
  void RewardAdMoney();
  void RewardAdChapter();
  void RewardAdStats();
  void RewardAdAward();
  // The no-network notice, or the best ad of the chain and its reward, or the house ad when none can show.
  void show_for_reward(ChainId chain, Reward reward, void (HubAds::*grant)());

  game::Context context_;
  Town& town_;
  Chains chains_;
};

}  // namespace wq::ads
