/*
 * Plays out the fight: enter() fills the bars, strike() and second_strike() roll the hero's blows
 * and take them off the wave's bar, and wave_end() reads that bar to decide whether the enemy may
 * answer or has fallen. The enemy's health exists only in the bar, the hero's in load_.curHealth.
 * The enemy's answer, enemy_strike(), uses the damage last computed by update() and is let through
 * by load_.anim_play.
 */
#include "dungeons/bands.h"
#include "dungeons/dungeon.h"
#include "state/arith.h"
#include "ui/node_parts.h"

namespace wq::dungeons {
namespace {

// Shorter than the opening 3.0; as update() cuts off the fraction, the next strike is due after a
// little over 1.5 seconds.
constexpr float kTimerAfterStrike = 2.5F;

std::size_t at(int wave) { return static_cast<std::size_t>(wave); }

}  // namespace

void Dungeon::enemy_strike() {
  rand_dmg_ = context_.engine.random_int(table_.dodge_stream, 100);
  const bool dodge = dodged(load_.agility, rand_dmg_);
  ui::set_picture(wiring_.image_dmg[0], wiring_.sprite_dmg, dodge ? 0 : 1);
  miss_ = dodge;
  const int wave = table_.wave_of(load_.enemy);
  // Another dungeon's enemy, or the one after the last: no one here to strike.
  if (wave < 0) return;
  ClipEnding ending = ClipEnding::kStruck;
  if (!dodge) {
    // Health stops at zero: 30 left against a blow of 40 becomes 0, and the fall clip replaces the
    // struck one.
    load_.curHealth = state::sat_sub(load_.curHealth, damage_);
    if (load_.curHealth <= 0) {
      load_.curHealth = 0;
      ending = ClipEnding::kFall;
    }
  }
  play(wave, ending);
  timer_float_ = kTimerAfterStrike;
}

void Dungeon::enter() {
  for (int n = 0; n < kWaves; ++n) {
    if (engine::Node* slider = wiring_.slider_enemy[at(n)]; slider && slider->bar) {
      const auto hp = static_cast<float>(table_.waves[at(n)].hp);
      slider->set_bar_max(hp);
      slider->set_bar_value(hp);
    }
    ui::set_shown(wiring_.object_enemy[at(n)], n == 0);
  }
  ui::set_shown(wiring_.object_reward[0], false);
}

// The kind is also the picture's index, so a miss still shows its picture before returning. With
// an attack of 100, goblin0's bar of 400 drops to 300 on a hit and to 200 on a critical.
void Dungeon::apply_strike(int wave, int kind) {
  ui::set_picture(wiring_.image_atk[at(wave)], wiring_.sprite_atk, kind);
  const auto outcome = static_cast<Strike>(kind);
  if (outcome == Strike::kMiss) return;
  engine::Node* slider = wiring_.slider_enemy[at(wave)];
  if (slider == nullptr || !slider->bar) return;
  const double blow = static_cast<double>(load_.attack) * (outcome == Strike::kCritical ? 2 : 1);
  slider->set_bar_value(static_cast<float>(slider->bar->value() - blow));
}

void Dungeon::strike(int wave) {
  rand_attack_ = context_.engine.random_int(table_.attack_stream, 100);
  apply_strike(wave, static_cast<int>(first_strike(load_.agility, rand_attack_)));
  // Any weapon type other than axe or knife, an empty one included, swings as a sword.
  ClipEnding clip = ClipEnding::kSword;
  if (load_.type_weapon == "axe") clip = ClipEnding::kAxe;
  if (load_.type_weapon == "knife") clip = ClipEnding::kKnife;
  play(wave, clip);
}

void Dungeon::second_strike(int wave) {
  rand_attack_ = context_.engine.random_int(table_.attack_stream, 100);
  // Qualified because the member of the same name hides the free function.
  apply_strike(wave, static_cast<int>(dungeons::second_strike(load_.agility, rand_attack_)));
}

// Must run once per fallen wave: the bar stays empty, so another call would pay the coins and
// experience again.
void Dungeon::wave_end(int wave) {
  const engine::Node* slider = wiring_.slider_enemy[at(wave)];
  if (slider == nullptr || !slider->bar) return;
  if (slider->bar->value() > 0) {
    load_.anim_play = true;
    return;
  }
  const Wave& row = table_.waves[at(wave)];
  // Stops the timed strikes before load_.enemy moves on, so that the next enemy doesn't hit until
  // its own turn allows it.
  load_.anim_play = false;
  load_.loot_money = state::sat_add(load_.loot_money, row.coins);
  load_.curExp = state::sat_add(load_.curExp, row.experience);
  load_.enemy = row.next;
  play(wave, ClipEnding::kWin);
}

void Dungeon::enemy_enabled(int wave, bool on) {
  ui::set_enabled_if_button(wiring_.object_enemy[at(wave)], on);
  load_.anim_play = on;
}

void Dungeon::enemy_shown(int wave, bool shown) { ui::set_shown(wiring_.object_enemy[at(wave)], shown); }

void Dungeon::reward_shown() { ui::set_shown(wiring_.object_reward[0], true); }

void Dungeon::reward_exit_enabled(bool on) { ui::set_enabled_if_button(wiring_.button_reward[0], on); }

}  // namespace wq::dungeons
