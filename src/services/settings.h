#pragma once

#include <array>
#include <string_view>

namespace wq::services {

// The build's fixed settings, from src/services/settings.json: link addresses, the store's coin packs and
// the ad network's units. Checked when the build is configured, so every entry here is present.
struct Settings {
  // The game's web page: every link to it reads this one entry.
  std::string_view game_site;
  // The store page of a further game.
  std::string_view other_game_page;
  // The consumable coin packs, smallest first.
  std::array<std::string_view, 3> coin_products;
  // The one keyword sent with every ad request.
  std::string_view ad_keyword;
  // One ad unit per tier, in tier order "default", "1", "2", "4", "6", "8", "10". The prologue's chain
  // uses the coin units.
  std::array<std::string_view, 7> coin_units;
  std::array<std::string_view, 7> reset_units;
  std::array<std::string_view, 7> gift_units;
};

const Settings& settings();

}  // namespace wq::services
