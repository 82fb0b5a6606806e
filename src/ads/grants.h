#pragma once

#include "ads/town.h"
#include "state/load.h"

namespace wq::ads {

// What an ad grants, or the house ad in its place. None touches the ad chains: whoever showed an ad marks
// its chain for reloading.

// 400 coins, the coins ad's cool-down restarted at 60 s, and the market closed.
void grant_coins(Town& town, state::Load& load);

// The four characteristics back to 5 and every point free again; the reset panel closed.
void grant_reset(Town& town, state::Load& load);
// The reset on the record alone. A wounded hero keeps his health, never above the new maximum.
void reset_characteristics(state::Load& load);

// The running gift offer ends within two frames, and the gift choice opens.
void grant_gift(Town& town);

}  // namespace wq::ads
