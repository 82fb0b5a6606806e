#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/controller.h"
#include "game/context.h"
#include "state/load.h"
#include "story/prologue/wiring.h"

namespace wq::prologue {

// The hero's strikes draw from one stream, the enemy's dodge rolls from another.
inline constexpr std::string_view kAttackStream = "Fight.attack";
inline constexpr std::string_view kDodgeStream = "Fight.dodge";

// One enemy of the tutorial fight and the clips that show what befalls it.
struct FightEnemy {
  std::string_view id;
  int32_t hp;
  int32_t damage;
  int32_t exp;
  // Marks the experience paid, once per game, however often the fight is replayed.
  state::Tracked<bool> state::Load::*exp_paid;
  std::string_view next;
  std::string_view strike_clip;
  std::string_view enemy_strike_clip;
  std::string_view hero_fall_clip;
  std::string_view fall_clip;
};

// The two enemies, in the order they are fought (fight_table.cpp).
std::span<const FightEnemy> fight_enemies();

// The tutorial fight on scene 1: the current enemy strikes the hero on a timer while the record's
// `anim_play` is true; the scene's buttons and clip events call the hero's strikes and the toggles.
//
// Handlers: "Fight.Dung_enter", "Fight.Enemy0_start", "Fight.Enemy1_event", "Fight.Enemy0_end",
// "Fight.Enemy1_true", "Fight.Enemy0_passive", "Fight.Close_active", "Fight.Dung_exit" and the rest.
class Fight final : public engine::Controller {
 public:
  Fight(const game::Context& context, FightWiring wiring);

  void start() override;
  void update() override;

  void Enemy_dmg();
  void Dung_enter();
  void Enemy_start(int n);
  void Enemy_event(int n);
  void Enemy_end(int n);
  void Enemy_enabled(int n, bool enabled);
  void Enemy_shown(int n, bool shown);
  void Close_active();
  void Close_enabled(bool enabled);
  void Dung_exit();

  int32_t damage() const { return damage_; }
  int32_t rand_attack() const { return rand_attack_; }
  int32_t rand_dmg() const { return rand_dmg_; }
  int32_t timer_int() const { return timer_int_; }
  float timer_float() const { return timer_float_; }
  bool miss() const { return miss_; }

 private:
  void register_handlers();
  void strike(int n);
  void play(std::string_view clip);
  // The enemy the record names, or null for any other id.
  const FightEnemy* current() const;

  game::Context context_;
  state::Load& load_;
  FightWiring wiring_;
  int32_t damage_ = 0;
  int32_t rand_attack_ = 0;
  int32_t rand_dmg_ = 0;
  int32_t timer_int_ = 0;
  float timer_float_ = 0;
  bool miss_ = false;
};

}  // namespace wq::prologue
