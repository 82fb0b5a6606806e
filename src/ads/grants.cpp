#include "ads/grants.h"

#include <algorithm>

#include "ads/cooldown.h"
#include "hub/game.h"
#include "state/arith.h"

namespace wq::ads {
namespace {

constexpr int32_t kAdCoins = 400;
constexpr int32_t kBase = 5;
constexpr int32_t kBaseAttack = 25;
constexpr int32_t kBaseDefense = 10;
constexpr int32_t kBaseHealth = 250;
constexpr int kGiftEnds = 2;

}  // namespace

void grant_coins(hub::Game& game, state::Load& load) {
  load.money = state::sat_add(load.money, kAdCoins);
  restart_cooldown(game.timer_int, game.timer_float);
  game.Handler_CloseMarket();
}

void reset_characteristics(state::Load& load) {
  const bool full_health = load.curHealth >= load.health;
  load.power = kBase;
  load.agility = kBase;
  load.intellect = kBase;
  load.stamina = kBase;
  load.stat_attack = kBaseAttack;
  load.stat_defense = kBaseDefense;
  load.stats = state::sat_mul(load.lvl, kBase);
  load.stat_health = kBaseHealth;
  // The maximum falls with the stamina (the inventory derives it on its next frame): a full hero stays
  // full, a wounded one keeps his health but never above the new maximum.
  const int32_t new_max = state::sat_add(load.stat_health, load.stat_equip);
  load.curHealth = full_health ? new_max : std::min(load.curHealth, new_max);
}

void grant_reset(hub::Game& game, state::Load& load) {
  reset_characteristics(load);
  game.Handler_CloseReset();
}

void grant_gift(hub::Game& game) {
  game.timer_event_float = kGiftEnds;
  game.timer_event_int = kGiftEnds;
  game.Action5();
}

void RewardAdRus(hub::Game& game, state::Load& load) {
  if (game.ad_type == "money") {
    grant_coins(game, load);
    game.Invent();
  } else if (game.ad_type == "award") {
    grant_gift(game);
  } else if (game.ad_type == "stats") {
    grant_reset(game, load);
    game.Invent();
  }
}

void register_house_reward(engine::Scene& scene, hub::Game& game, state::Load& load) {
  scene.add_handler(game, "RewardAdRus", [&game, &load] { RewardAdRus(game, load); });
}

}  // namespace wq::ads
