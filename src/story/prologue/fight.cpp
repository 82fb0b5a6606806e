/*
 * Runs an exchange of blows between hero and enemy, driven by scene handlers and a frame timer.
 * The hero's handlers strike at the enemy and Enemy_end settles the result: an enemy still
 * standing gets `anim_play` switched on, which lets update() answer through Enemy_dmg, while a
 * beaten one pays its experience and passes the record on to the next. An enemy's remaining health
 * is held in its slider alone, so Dung_enter has to fill the sliders before the first blow. The
 * handlers take the enemy by table position, whereas the timer side finds it by the id in the
 * record.
 */
#include "story/prologue/fight.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/handler_table.h"
#include "state/arith.h"
#include "story/panel_step.h"
#include "ui/node_parts.h"

namespace wq::prologue {
namespace {

constexpr float kTimerStart = 3.0F;
constexpr float kTimerAfterStrike = 2.5F;
constexpr int kRollBound = 100;
// A dodge roll below 5 spares the hero; a roll of 5 or more lands.
constexpr int kDodgeBelow = 5;
// Attack rolls below 20 miss, 20 to 24 are critical, and 25 or more are plain hits.
constexpr int kMissBelow = 20;
constexpr int kCriticalBelow = 25;
// Passed to set_picture with the sprite lists, so the order of sprite_atk and sprite_dmg has to
// match these numbers.
constexpr int kMiss = 0, kHit = 1, kCritical = 2;
constexpr int kDodged = 0, kLanded = 1;

engine::Node* first(const Nodes& nodes) { return story::entry(nodes, 0); }

}  // namespace

Fight::Fight(const game::Context& context, FightWiring wiring)
    : Controller("Fight"), context_(context), load_(context.load), wiring_(std::move(wiring)) {
  register_handlers();
}

void Fight::register_handlers() {
  engine::Scene& scene = context_.scene;
  const auto handler = [&](std::string_view name, std::function<void()> run) {
    scene.add_handler(*this, name, std::move(run));
  };
  for (int n = 0; n < static_cast<int>(fight_enemies().size()); ++n) {
    const std::string e = "Enemy" + std::to_string(n);
    // n is captured by value, as the loop variable is gone by the time a handler runs.
    handler(e + "_start", [this, n] { Enemy_start(n); });
    handler(e + "_event", [this, n] { Enemy_event(n); });
    handler(e + "_end", [this, n] { Enemy_end(n); });
    handler(e + "_true", [this, n] { Enemy_enabled(n, true); });
    handler(e + "_false", [this, n] { Enemy_enabled(n, false); });
    handler(e + "_active", [this, n] { Enemy_shown(n, true); });
    handler(e + "_passive", [this, n] { Enemy_shown(n, false); });
  }
  static constexpr auto kHandlers = std::to_array<engine::HandlerRow<Fight>>({
      {"Dung_enter", &Fight::Dung_enter},
      {"Close_active", &Fight::Close_active},
      {"Dung_exit", &Fight::Dung_exit},
  });
  engine::add_handlers(scene, *this, kHandlers);
  handler("Close_true", [this] { Close_enabled(true); });
  handler("Close_false", [this] { Close_enabled(false); });
}

void Fight::start() {
  miss_ = false;
  timer_int_ = 3;
  timer_float_ = kTimerStart;
  damage_ = 0;
  rand_attack_ = 0;
  // A save from the middle of a fight would otherwise let the enemy strike while panels are read.
  load_.anim_play = false;
  if (engine::Node* close = first(wiring_.object_close); close != nullptr && close->button) {
    close->button->add_listener([this] { Dung_exit(); }, "Fight.Dung_exit");
  }
}

void Fight::update() {
  ui::set_bar(first(wiring_.sliderH_character), load_.health, load_.curHealth);
  ui::set_bar(first(wiring_.sliderM_character), load_.mana, load_.curMana);
  ui::set_bar(first(wiring_.sliderE_character), load_.exp, load_.curExp);
  // Without a current enemy the last damage figure stays.
  if (const FightEnemy* e = current()) damage_ = e->damage;
  timer_float_ -= context_.engine.frame_seconds();
  // Truncation turns 0.99 into 0, so a strike falls due once less than a second is left: about 2
  // seconds after a start at 3.0, about 1.5 after a reset to 2.5. The timer also runs while
  // `anim_play` is false, so switching that on late can bring a strike in the next frame.
  timer_int_ = static_cast<int32_t>(std::trunc(timer_float_));
  if (timer_int_ <= 0 && load_.anim_play) Enemy_dmg();
}

const FightEnemy* Fight::current() const {
  for (const FightEnemy& e : fight_enemies()) {
    if (load_.enemy == e.id) return &e;
  }
  // Reached for "none", the id stored after the last enemy.
  return nullptr;
}

void Fight::play(std::string_view clip) {
  if (engine::Node* anim = first(wiring_.anim)) context_.scene.play(*anim, clip);
}

void Fight::Enemy_dmg() {
  rand_dmg_ = context_.engine.random_int(kDodgeStream, kRollBound);
  miss_ = rand_dmg_ < kDodgeBelow;
  ui::set_picture(first(wiring_.image_dmg), wiring_.sprite_dmg, miss_ ? kDodged : kLanded);
  const FightEnemy* e = current();
  if (e == nullptr) return;
  if (!miss_) load_.curHealth = state::sat_sub(load_.curHealth, damage_);
  // With 20 health and 30 damage the hero falls and the record holds 0, not -10.
  if (!miss_ && load_.curHealth <= 0) {
    load_.curHealth = 0;
    play(e->hero_fall_clip);
  } else {
    play(e->enemy_strike_clip);
  }
  timer_float_ = kTimerAfterStrike;
}

void Fight::Dung_enter() {
  const auto enemies = fight_enemies();
  for (std::size_t n = 0; n < enemies.size(); ++n) {
    ui::set_bar(story::entry(wiring_.slider_enemy, static_cast<int>(n)), enemies[n].hp, enemies[n].hp);
  }
}

void Fight::strike(int n) {
  rand_attack_ = context_.engine.random_int(kAttackStream, kRollBound);
  engine::Node* bar = story::entry(wiring_.slider_enemy, n);
  engine::Node* image = story::entry(wiring_.image_atk, n);
  // 64 bits hold twice the attack where 32 might overflow.
  int64_t loss = 0;
  if (rand_attack_ < kMissBelow) {
    ui::set_picture(image, wiring_.sprite_atk, kMiss);
  } else if (rand_attack_ < kCriticalBelow) {
    ui::set_picture(image, wiring_.sprite_atk, kCritical);
    loss = 2 * static_cast<int64_t>(load_.attack);
  } else {
    ui::set_picture(image, wiring_.sprite_atk, kHit);
    loss = load_.attack;
  }
  if (bar != nullptr && bar->bar && loss != 0) {
    bar->set_bar_value(bar->bar->value() - static_cast<float>(loss));
  }
}

void Fight::Enemy_start(int n) {
  strike(n);
  play(fight_enemies()[static_cast<std::size_t>(n)].strike_clip);
}

void Fight::Enemy_event(int n) { strike(n); }

void Fight::Enemy_end(int n) {
  engine::Node* bar = story::entry(wiring_.slider_enemy, n);
  // A missing slider counts as 0 left, so the enemy is taken as beaten.
  const float left = bar != nullptr && bar->bar ? bar->bar->value() : 0;
  if (left > 0) {
    load_.anim_play = true;
    return;
  }
  const FightEnemy& e = fight_enemies()[static_cast<std::size_t>(n)];
  load_.anim_play = false;
  if (!(load_.*e.exp_paid)) {
    load_.curExp = state::sat_add(load_.curExp, e.exp);
    load_.*e.exp_paid = true;
  }
  load_.enemy = std::string(e.next);
  play(e.fall_clip);
}

void Fight::Enemy_enabled(int n, bool enabled) {
  ui::set_enabled_if_button(story::entry(wiring_.object_enemy, n), enabled);
  // The enemy's timed strikes are switched together with the button.
  load_.anim_play = enabled;
}

void Fight::Enemy_shown(int n, bool shown) { ui::set_shown(story::entry(wiring_.object_enemy, n), shown); }

void Fight::Close_active() { ui::set_shown(first(wiring_.object_close), true); }

void Fight::Close_enabled(bool enabled) { ui::set_enabled_if_button(first(wiring_.object_close), enabled); }

void Fight::Dung_exit() {
  ui::set_shown(first(wiring_.object_close), false);
  timer_int_ = 3;
  timer_float_ = kTimerStart;
}

}  // namespace wq::prologue
