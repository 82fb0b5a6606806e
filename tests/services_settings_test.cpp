#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "services/settings.h"

namespace wq::services {
namespace {

// Every ad unit is one unit of one chain: a unit id shared by two chains would make one chain's
// result land in the other's slot.
TEST(Settings, AdUnitsAreDistinctAndTheCoinPacksKeepTheirOrder) {
  const Settings& s = settings();
  std::set<std::string_view> units;
  for (const auto* chain : {&s.coin_units, &s.reset_units, &s.gift_units})
    for (std::string_view unit : *chain) units.insert(unit);
  EXPECT_EQ(units.size(), 21U);
  EXPECT_EQ(s.coin_products[0], "money8000");
  EXPECT_EQ(s.coin_products[1], "money20000");
  EXPECT_EQ(s.coin_products[2], "money50000");
  EXPECT_FALSE(s.game_site.empty());
}

}  // namespace
}  // namespace wq::services
