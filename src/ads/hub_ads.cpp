/*
 * Connects the town's ad buttons to the ad chains and the grants. A button's handler sets the
 * record's `ad_type`, Handler_watchad() picks the show routine from it, and that routine stores
 * the reward in this class's own `ad_type` before trying an ad. A shown ad grants at once;
 * otherwise the house ad opens and its skip, RewardAdRus(), grants by the stored reward.
 */
#include "ads/hub_ads.h"

#include <string>

#include "ads/grants.h"
#include "ui/node_parts.h"

namespace wq::ads {

HubAds::HubAds(const game::Context& context, Town& town)
    : context_(context),
      town_(town),
      chains_(context, town.controller(), {ChainId::coins, ChainId::gift, ChainId::reset}) {
  engine::Scene& scene = context.scene;
  const engine::Controller& owner = town.controller();
  scene.add_handler(owner, "Handler_watchad", [this] { Handler_watchad(); });
  // Each ad button names its own reward before the dispatcher reads it, so a panel left open behind
  // another screen cannot ask for that screen's reward.
  for (const char* word : {"money", "stats", "reward"}) {
    // Capturing the bare pointer works because the words are string literals, which live as long
    // as the program.
    scene.add_handler(owner, std::string("AdType_") + word, [this, word] { context_.load.ad_type = word; });
  }
  scene.add_handler(owner, "RewardAdRus", [this] { RewardAdRus(); });
}

void HubAds::init_sdk() { chains_.start_up(); }

void HubAds::reset_chains() {
  chains_.reset();
  // Until a show routine runs, the house ad's skip then grants nothing.
  ad_type = Reward::none;
}

void HubAds::bind_chapter_buttons() {
  for (engine::Node* button : town_.revival_buttons())
    ui::add_listener(
        button, [this] { ShowAdChapter(); }, "Game.ShowAdChapter");
}

void HubAds::reload() { chains_.reload_step({ChainId::coins, ChainId::reset, ChainId::gift}); }

// Any other word in the record does nothing.
void HubAds::Handler_watchad() {
  const std::string& type = context_.load.ad_type;
  if (type == "money") {
    ShowAdMoney();
  } else if (type == "stats") {
    ShowAdStats();
  } else if (type == "reward") {
    ShowAdAward();
  }
}

void HubAds::show_for_reward(ChainId chain, Reward reward, void (HubAds::*grant)()) {
  // Set before anything can fail, since RewardAdRus() reads it after the house ad.
  ad_type = reward;
  if (!context_.network.reachable()) {
    town_.show_no_network();
    return;
  }
  // True means an ad was started, so the grant does not wait for the network's reward callback,
  // which only logs.
  if (chains_.show_best(chain)) {
    (this->*grant)();
  } else {
    town_.show_house_ad();
  }
}

void HubAds::ShowAdMoney() { show_for_reward(ChainId::coins, Reward::money, &HubAds::RewardAdMoney); }
void HubAds::ShowAdStats() { show_for_reward(ChainId::reset, Reward::stats, &HubAds::RewardAdStats); }
void HubAds::ShowAdAward() { show_for_reward(ChainId::gift, Reward::award, &HubAds::RewardAdAward); }

// Offline the tier shown last stays named, so the reload after the cool-down may load it again.
void HubAds::ShowAdChapter() {
  // Unlike the other three, this show opens neither the no-network notice nor the house ad.
  ad_type = Reward::chapter;
  if (context_.network.reachable()) chains_.show_best(ChainId::coins);
  RewardAdChapter();
}

void HubAds::RewardAdMoney() {
  chains_.mark_used(ChainId::coins);
  grant_coins(town_, context_.load);
}

void HubAds::RewardAdChapter() {
  // Marked even when no ad was shown. If show_best() found none, the tier is "none" and
  // reload_step() loads nothing.
  chains_.mark_used(ChainId::coins);
  town_.cooldown().restart();
}

void HubAds::RewardAdStats() {
  chains_.mark_used(ChainId::reset);
  grant_reset(town_, context_.load);
}

void HubAds::RewardAdAward() {
  chains_.mark_used(ChainId::gift);
  grant_gift(town_);
}

// Nothing was shown, so no chain is marked for reloading.
void HubAds::RewardAdRus() {
  // The coins and reset grants only close their panels, so the status screen is opened here;
  // grant_gift() opens the gift choice itself.
  switch (ad_type) {
    case Reward::money:
      grant_coins(town_, context_.load);
      town_.show_status();
      break;
    case Reward::award:
      grant_gift(town_);
      break;
    case Reward::stats:
      grant_reset(town_, context_.load);
      town_.show_status();
      break;
    case Reward::none:
    // The chapter's cool-down was already restarted by ShowAdChapter().
    case Reward::chapter:
      break;
  }
}

}  // namespace wq::ads
