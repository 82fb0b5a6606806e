#pragma once

#include "ads/chains.h"
#include "hub/ad_steps.h"
#include "hub/game.h"
#include "scenes/context.h"

namespace wq::ads {

// The town's advertising: its three chains and their steps among the town's own. Its routines are the
// town's handlers ("Game.AdLoadMoney_8").
class HubAds final : public hub::AdSteps {
 public:
  HubAds(const scenes::Context& context, hub::Game& game);

  void init_sdk() override;
  void reset_chains() override;
  void reload() override;

  Chains& chains() { return chains_; }

 private:
  hub::Game& game_;
  Chains chains_;
};

}  // namespace wq::ads
