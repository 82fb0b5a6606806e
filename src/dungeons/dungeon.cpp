/*
 * Sets up one dungeon from its table and runs its clock. The constructor builds the clip names and
 * registers the handlers through which the scene runs the fight and the reward screens; start()
 * then resets the counters, looks up the bag and connects the enter and exit buttons. After that
 * update() works out the enemy's damage each frame and calls enemy_strike() once the timer has run
 * down and load_.anim_play allows it. The fight is tracked by load_.enemy, where "none" stops the
 * clock.
 */
#include "dungeons/dungeon.h"

#include <fmt/format.h>

#include "engine/handler_table.h"
#include "inventory/bag.h"
#include "state/arith.h"

namespace wq::dungeons {
namespace {

// Indexed by ClipEnding, so the order of both must match: kKnife is 2 and picks "_atk3", which
// gives wave 3 of the goblins the clip "Dung0_enemy3_atk3".
constexpr const char* kEndings[kClipEndings] = {"_atk1", "_atk2", "_atk3", "_dmg0", "_dmg1", "_win"};
constexpr float kTimerStart = 3.0F;

}  // namespace

// The table and the save are held by reference and must outlive the dungeon.
Dungeon::Dungeon(const game::Context& context, const DungeonTable& table, Wiring wiring)
    : Controller(std::string(table.controller)),
      context_(context),
      load_(context.load),
      table_(table),
      wiring_(std::move(wiring)) {
  for (int n = 0; n < kWaves; ++n) {
    for (int e = 0; e < kClipEndings; ++e)
      clip_names_[static_cast<std::size_t>(n)][static_cast<std::size_t>(e)] =
          fmt::format("{}{}{}", table_.clip_prefix, n, kEndings[e]);
  }
  register_handlers();
}

std::string Dungeon::qualified(std::string_view routine) const {
  return fmt::format("{}.{}", name(), routine);
}

void Dungeon::handler(std::string_view routine, std::function<void()> run) {
  context_.scene.add_handler(*this, routine, std::move(run));
}

void Dungeon::register_handlers() {
  handler(table_.enter, [this] { enter(); });
  handler(table_.exit, [this] { exit(); });
  handler(table_.enemy_strike, [this] { enemy_strike(); });
  for (int n = 0; n < kWaves; ++n) {
    const std::string wave = fmt::format("{}{}", table_.wave_prefix, n);
    handler(wave + "_start", [this, n] { strike(n); });
    handler(wave + "_event", [this, n] { second_strike(n); });
    handler(wave + "_end", [this, n] { wave_end(n); });
    // The same in both dungeons; the controller's name keeps "Dung0.Dung_enemy3_true" apart from
    // "Dung1.Dung_enemy3_true".
    const std::string toggle = fmt::format("Dung_enemy{}", n);
    handler(toggle + "_true", [this, n] { enemy_enabled(n, true); });
    handler(toggle + "_false", [this, n] { enemy_enabled(n, false); });
    handler(toggle + "_active", [this, n] { enemy_shown(n, true); });
    handler(toggle + "_passive", [this, n] { enemy_shown(n, false); });
  }
  const std::string reward(table_.reward_prefix);
  handler(reward + "_active", [this] { reward_shown(); });
  handler(reward + "_true", [this] { reward_exit_enabled(true); });
  handler(reward + "_false", [this] { reward_exit_enabled(false); });
  handler(reward + "_win", [this] { reward_win(); });
  handler(reward + "_lose", [this] { reward_lose(); });
  static constexpr auto kHandlers = std::to_array<engine::HandlerRow<Dungeon>>({
      {"Loot0", &Dungeon::Loot0},
      {"Loot1", &Dungeon::Loot1},
      {"Loot2", &Dungeon::Loot2},
      {"Loot3", &Dungeon::Loot3},
  });
  engine::add_handlers(context_.scene, *this, kHandlers);
}

void Dungeon::start() {
  miss_ = false;
  damage_ = 0;
  rand_attack_ = 0;
  timer_int_ = 3;
  timer_float_ = kTimerStart;
  script_ = context_.scene.controller<inventory::Bag>();
  if (engine::Node* enter_button = wiring_.button_enter[0]; enter_button && enter_button->button)
    enter_button->button->add_listener([this] { enter(); }, qualified(table_.enter));
  if (engine::Node* exit_button = wiring_.button_reward[0]; exit_button && exit_button->button)
    exit_button->button->add_listener([this] { exit(); }, qualified(table_.exit));
  end_unfinished_run();
}

// The save keeps `enemy` and `anim_play` from the last frame, but the run's panel, bars and pending loot
// are gone: going on would strike the hero on whatever screen the game opens.
void Dungeon::end_unfinished_run() {
  // Each dungeon ends a run against its own ids alone; "none" and the other dungeon's enemies are
  // left as they are.
  if (table_.wave_of(load_.enemy) < 0 && load_.enemy != table_.after_last) return;
  context_.engine.log().info(fmt::format(
      "{}: the run stopped against {} is over; the dungeon can be entered again", name(), load_.enemy));
  load_.enemy = "none";
  load_.anim_play = false;
}

void Dungeon::update() {
  if (load_.enemy == "none") return;
  if (const int wave = table_.wave_of(load_.enemy); wave >= 0) {
    const int32_t left = state::sat_sub(table_.waves[static_cast<std::size_t>(wave)].base, load_.defense);
    // A base of 40 against a defense of 15 leaves 25; a defense of 40 or more absorbs it all, and
    // the blow then counts 10.
    damage_ = left <= 0 ? 10 : left;
  }
  timer_float_ -= context_.engine.frame_seconds();
  // The cast drops the fraction, so the strike falls due as soon as less than one second is left:
  // a timer started at 3.0 fires after a little over two. It also runs down while anim_play is
  // false, and an overdue strike then lands on the first frame that allows it.
  timer_int_ = static_cast<int32_t>(timer_float_);
  if (timer_int_ <= 0 && load_.anim_play) enemy_strike();
}

void Dungeon::play(int wave, ClipEnding ending) {
  if (wiring_.anim[0] == nullptr) return;
  context_.scene.play(*wiring_.anim[0],
                      clip_names_[static_cast<std::size_t>(wave)][static_cast<std::size_t>(ending)]);
}

}  // namespace wq::dungeons
