#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace wq::ads {

// The gift choice's three gifts, by the chooser's word: below level 5 and from level 5. Coins carry no id.
struct Gift {
  std::string_view word;
  std::string_view low_id;
  std::string_view high_id;
  int32_t low_coins;
  int32_t high_coins;
};
inline constexpr int kHighGiftLevel = 5;
const std::array<Gift, 3>& gifts();

}  // namespace wq::ads
