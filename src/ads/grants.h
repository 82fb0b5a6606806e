#pragma once

#include "engine/scene.h"
#include "state/load.h"

namespace wq::hub {
class Game;
}

namespace wq::ads {

// What an ad grants, or the house ad in its place. None touches the ad chains: whoever showed an ad marks
// its chain for reloading.

// 400 coins, the coins ad's cool-down restarted at 60 s, and the market closed.
void grant_coins(hub::Game& game, state::Load& load);

// The four characteristics back to 5 and every point free again; the reset panel closed.
void grant_reset(hub::Game& game, state::Load& load);
// The reset on the record alone. A wounded hero keeps his health, never above the new maximum.
void reset_characteristics(state::Load& load);

// The running gift offer ends within two frames, and the gift choice opens.
void grant_gift(hub::Game& game);

// The house ad's skip: the reward the failed show was for, by the town's `ad_type`, then the screen that
// reward belongs on. Any other `ad_type` grants nothing and leaves the screen as it is.
void RewardAdRus(hub::Game& game, state::Load& load);
// Registers it among the town's handlers, as "Game.RewardAdRus".
void register_house_reward(engine::Scene& scene, hub::Game& game, state::Load& load);

}  // namespace wq::ads
