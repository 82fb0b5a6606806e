#include <span>

#include "dungeons/bands.h"

namespace wq::dungeons {
namespace {

// Rows from the lowest agility up; a row holds from its agility on.
struct StrikeBand {
  int agility;
  int miss_below;      // rolls under this miss
  int critical_below;  // then, under this, hit twice as hard
};

constexpr StrikeBand kFirstStrike[] = {
    {0, 20, 25}, {10, 15, 25}, {15, 10, 25}, {20, 5, 25}, {25, 5, 30},
    {30, 5, 35}, {35, 5, 40},  {40, 5, 45},  {45, 5, 50},
};

constexpr StrikeBand kSecondStrike[] = {
    {0, 20, 25},
    {10, 15, 25},
    {15, 10, 25},
    {20, 5, 25},
};

struct DodgeBand {
  int agility;
  int dodged_below;
};

constexpr DodgeBand kDodge[] = {
    {0, 5}, {10, 10}, {15, 15}, {20, 20}, {25, 25}, {30, 30}, {35, 35}, {40, 40}, {45, 45},
};

// Agility below every row's start (none in play) reads the first row.
template <class Band>
const Band& band_for(std::span<const Band> bands, int agility) {
  const Band* found = &bands.front();
  for (const Band& band : bands) {
    if (agility >= band.agility) found = &band;
  }
  return *found;
}

Strike outcome(const StrikeBand& band, int roll) {
  if (roll < band.miss_below) return Strike::kMiss;
  if (roll < band.critical_below) return Strike::kCritical;
  return Strike::kHit;
}

}  // namespace

Strike first_strike(int agility, int roll) {
  return outcome(band_for<StrikeBand>(kFirstStrike, agility), roll);
}

Strike second_strike(int agility, int roll) {
  return outcome(band_for<StrikeBand>(kSecondStrike, agility), roll);
}

bool dodged(int agility, int roll) { return roll < band_for<DodgeBand>(kDodge, agility).dodged_below; }

}  // namespace wq::dungeons
