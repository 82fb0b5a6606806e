#pragma once

// The main scene with the town's advertising at hand and its ad network's units filled as a test says.

#include <initializer_list>
#include <string>
#include <vector>

#include "ads/hub_ads.h"
#include "hub_fixture.h"

namespace wq::ads::testing {

struct HubAdsGame : hub::testing::HubGame {
  using HubGame::HubGame;

  HubAds& ads() { return *dynamic_cast<HubAds*>(game().ads()); }
  Chain& chain(ChainId id) { return ads().chains().chain(id); }
  // Only these units fill; the first loads then land.
  void fill_only(const std::vector<const char*>& units) {
    run->ads.set_fill(false);
    for (const char* unit : units) run->ads.set_fill(unit, true);
    frames(70);
  }
  std::vector<std::string> journal_with(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : run->ads.journal()) {
      if (e.starts_with(prefix)) out.push_back(e);
    }
    return out;
  }
  // The unit of the ad on screen, or "" when none is up.
  std::string ad_on_screen() const {
    if (!run->ads.screen_up()) return "";
    const auto shows = journal_with("show ");
    return shows.empty() ? "" : shows.back().substr(5);
  }
  const hub::Wiring& wiring() { return game().wiring(); }
};

}  // namespace wq::ads::testing
