#pragma once

// The rolls of a fight (0 to 99) read against the hero's agility (bands_table.cpp).

namespace wq::dungeons {

// Indices into the strike pictures, too.
enum class Strike { kMiss = 0, kHit = 1, kCritical = 2 };

Strike first_strike(int agility, int roll);
// The dagger's second blow, with its coarser table.
Strike second_strike(int agility, int roll);
bool dodged(int agility, int roll);

}  // namespace wq::dungeons
