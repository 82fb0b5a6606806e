#include "ads/grants.h"

#include <algorithm>

#include "state/arith.h"

namespace wq::ads {
namespace {

constexpr int32_t kAdCoins = 400;
constexpr int32_t kBase = 5;
constexpr int32_t kBaseAttack = 25;
constexpr int32_t kBaseDefense = 10;
constexpr int32_t kBaseHealth = 250;

}  // namespace

void grant_coins(Town& town, state::Load& load) {
  load.money = state::sat_add(load.money, kAdCoins);
  town.cooldown().restart();
  town.close_market();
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
  load.curHealth = full_health ? new_max : std::min<int32_t>(load.curHealth, new_max);
}

void grant_reset(Town& town, state::Load& load) {
  reset_characteristics(load);
  town.close_reset();
}

void grant_gift(Town& town) {
  town.end_gift_offer();
  town.show_gift_choice();
}

}  // namespace wq::ads
