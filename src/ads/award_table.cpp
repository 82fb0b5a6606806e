/*
 * Holds the gift rows in button order; coins stay first, as Award falls back to row 0.
 */
#include "ads/award_table.h"

namespace wq::ads {

const std::array<Gift, 3>& gifts() {
  static constexpr std::array<Gift, 3> kGifts = {{
      {"money", "", "", 1000, 2000},
      {"exp", "scroll00", "scroll00", 0, 0},
      {"equip", "chest00", "chest01", 0, 0},
  }};
  return kGifts;
}

}  // namespace wq::ads
