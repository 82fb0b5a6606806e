/*
 * Lists the enemies in fighting order: the position is the n of Fight's handlers, and `next` names
 * the following id until "none" ends the chain.
 */
#include "story/prologue/fight.h"

namespace wq::prologue {
namespace {

constexpr FightEnemy kEnemies[] = {
    {"enemy0", 300, 30, 30, &state::Load::enemy0_exp_paid, "enemy1", "Enemy0_atk2", "Enemy0_dmg0",
     "Enemy0_dmg1", "Enemy0_win"},
    {"enemy1", 400, 40, 40, &state::Load::enemy1_exp_paid, "none", "Enemy1_atk2", "Enemy1_dmg0",
     "Enemy1_dmg1", "Enemy1_win"},
};

}  // namespace

std::span<const FightEnemy> fight_enemies() { return kEnemies; }

}  // namespace wq::prologue
