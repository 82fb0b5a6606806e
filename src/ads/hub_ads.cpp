#include "ads/hub_ads.h"

namespace wq::ads {

HubAds::HubAds(const scenes::Context& context, hub::Game& game)
    : game_(game), chains_(context, game, {ChainId::coins, ChainId::gift, ChainId::reset}) {}

void HubAds::init_sdk() { chains_.start_up(); }

void HubAds::reset_chains() {
  chains_.reset();
  game_.ad_type = "none";
}

void HubAds::reload() { chains_.reload_step({ChainId::coins, ChainId::reset, ChainId::gift}); }

}  // namespace wq::ads
