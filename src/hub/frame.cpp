/*
 * Does the town's work for each frame, in the fixed order set by update(). Two countdowns take
 * turns to drive the gift offer: `timer_event2` is the wait and `timer_event` the offer itself.
 * Each pairs a float that loses the frame's length with an int cut from it, and the branches test
 * the int. The steps that write bars, labels and messages first compare with what was last shown,
 * and return early when nothing changed.
 */
#include <fmt/format.h>

#include "ads/cooldown.h"
#include "hub/game.h"
#include "hub/lines.h"
#include "state/arith.h"
#include "ui/node_parts.h"

namespace wq::hub {
namespace {

constexpr int kTopLevel = 10;
constexpr int32_t kTopExp = 1000;
constexpr int32_t kPointsPerLevel = 5;
constexpr float kOfferLength = 150;
constexpr float kGiftWait = 180;
// What a gift ad leaves of the offer: the countdown's last two frames.
constexpr int kGiftEnds = 2;
constexpr engine::Vec2 kCloseBeside{150, -200};
constexpr engine::Vec2 kCloseAlone{0, -200};

// Cuts towards zero, so a count of 1 lasts while the time left is from 1 to just under 2 seconds.
int whole_seconds(float seconds) { return static_cast<int>(seconds); }

}  // namespace

void Game::update() {
  // The order matters: the labels are refreshed before level_table(), so a new level shows one
  // frame later, while offer_texts() follows gift_timers() and shows this frame's count.
  load_.SaveGame(context_.engine.frame_count());
  cool_down();
  refresh_bars();
  refresh_level_labels();
  level_table();
  gift_timers();
  offer_texts();
  ads_->reload();
}

// The market's ad button and the revival buttons share the advertising cool-down.
void Game::cool_down() {
  const bool ready = cooldown_.step(context_.engine.frame_seconds());
  const std::string& lang = load_.lang;
  // step() has already run, so the lock keeps counting down even under a language code that has no
  // texts.
  if (!ui::is_language(lang) || !cooldown_shown_.changed(ready, cooldown_.timer_int, lang)) return;
  engine::Node* market = wiring_.button_market[0];
  if (ready) {
    ui::set_text(wiring_.text_merch[5], ads::kMarketAdReady, lang);
    for (engine::Node* label : wiring_.text_chapter1) ui::set_text(label, ads::kRevivalReady, lang);
  } else {
    const std::string countdown = ads::countdown_text(lang, cooldown_.timer_int);
    ui::set_text(wiring_.text_merch[5], countdown);
    for (engine::Node* label : wiring_.text_chapter1) ui::set_text(label, countdown);
  }
  ui::set_enabled(market, ready);
  ui::set_picture(market, wiring_.sprite_button[ready ? 1 : 0]);
  for (engine::Node* button : wiring_.button_chapter1) ui::set_enabled(button, ready);
}

void Game::refresh_bars() {
  if (bars_at_ == load_.changes()) return;
  bars_at_ = load_.changes();
  const auto screen = [this](engine::Node* h, engine::Node* m, engine::Node* e) {
    ui::set_bar(h, load_.health, load_.curHealth);
    ui::set_bar(m, load_.mana, load_.curMana);
    ui::set_bar(e, load_.exp, load_.curExp);
  };
  for (std::size_t i = 0; i < 2; ++i)
    screen(wiring_.sliderH_dung[i], wiring_.sliderM_dung[i], wiring_.sliderE_dung[i]);
  screen(wiring_.sliderH_inventory[0], wiring_.sliderM_inventory[0], wiring_.sliderE_inventory[0]);
}

void Game::refresh_level_labels() {
  // Empty until the first call, and an empty optional equals no level, so the first frame always
  // writes the labels.
  if (shown_lvl_ == load_.lvl) return;
  shown_lvl_ = load_.lvl;
  const std::string text = fmt::format("{}", load_.lvl);
  for (engine::Node* label : wiring_.text_lvl) ui::set_text(label, text);
}

// One level at most per frame, and what is left over above the need is lost. Level 10 is the top.
void Game::level_table() {
  if (load_.lvl >= 1 && load_.lvl < kTopLevel) {
    load_.exp = 100 * load_.lvl;
    // At level 3 the need is 300: with 320 points the hero reaches level 4, gets 5 stat points and
    // starts again from 0, losing 20. The need becomes 400 on the next frame.
    if (load_.curExp >= load_.exp) {
      load_.curExp = 0;
      load_.lvl += 1;
      load_.stats = state::sat_add(load_.stats, kPointsPerLevel);
    }
  } else if (load_.lvl == kTopLevel) {
    load_.exp = kTopExp;
    // Held at 999 of 1000, so the top level never fills its bar.
    if (load_.curExp > kTopExp - 1) load_.curExp = kTopExp - 1;
  }
}

// The counts are tested for exactly 1: the engine's cap on a frame's length keeps every count passing
// through it.
void Game::gift_timers() {
  engine::Node* icon = wiring_.object_event[0];
  if (timer_event2_int >= 2) {
    timer_event2_float -= context_.engine.frame_seconds();
    timer_event2_int = whole_seconds(timer_event2_float);
    ui::set_shown(icon, false);
  } else if (timer_event2_int == 1) {
    // The offer begins here and already loses this frame's time in the second half of the method.
    timer_event_float = kOfferLength;
    timer_event_int = static_cast<int>(kOfferLength);
    timer_event2_float = 0;
    timer_event2_int = 0;
    ui::set_shown(icon, true);
  }

  // Taken before the countdown moves, so the picture fits the count at the start of the frame: 150
  // to 101, 100 to 51, then 50 to 2.
  const int count = timer_event_int;
  std::size_t band = 0;
  if (count >= 101 && count <= 150) {
    band = 0;
  } else if (count >= 51 && count <= 100) {
    band = 1;
  } else if (count >= 2 && count <= 50) {
    band = 2;
  } else {
    // A count of 1 ends the offer and starts the next wait; a count of 0 means no offer is
    // running.
    if (count == 1) {
      timer_event_float = 0;
      timer_event_int = 0;
      timer_event2_float = kGiftWait;
      timer_event2_int = static_cast<int>(kGiftWait);
      ui::set_shown(icon, false);
    }
    return;
  }
  timer_event_float -= context_.engine.frame_seconds();
  timer_event_int = whole_seconds(timer_event_float);
  ui::set_picture(icon, wiring_.sprite_event[band]);
}

// Setting 0 here would skip the branch for a count of 1, which hides the icon and starts the next
// wait. From 2 the next frame cuts the count to 1, and the frame after takes that branch.
void Game::end_gift_offer() {
  timer_event_float = kGiftEnds;
  timer_event_int = kGiftEnds;
}

void Game::offer_texts() {
  const bool running = timer_event_int >= 1;
  engine::Node* accept = wiring_.object_action4[0];
  engine::Node* second = wiring_.object_action4[1];
  ui::set_shown(accept, running);
  ui::set_picture(second, wiring_.sprite_button[running ? 0 : 1]);
  ui::set_position(second, running ? kCloseBeside : kCloseAlone);

  // The message counts down by whole seconds; without an offer it does not change.
  const int key = running ? timer_event_int : 0;
  if (shown_offer_ && shown_offer_->first == key && shown_offer_->second == load_.lang) return;
  if (!shown_offer_) shown_offer_.emplace();
  shown_offer_->first = key;
  shown_offer_->second = load_.lang;

  const OfferLines& lines = offer_lines();
  if (running) {
    // An unknown language picks nothing, and the label keeps its last text.
    if (const auto text = ui::pick(lines.offer, load_.lang))
      ui::set_text(wiring_.text_action4[1], fmt::format(fmt::runtime(*text), timer_event_int));
    if (const auto text = ui::pick(lines.reject, load_.lang)) ui::set_text(wiring_.text_action4[3], *text);
  } else {
    if (const auto text = ui::pick(lines.lost, load_.lang)) ui::set_text(wiring_.text_action4[1], *text);
    if (const auto text = ui::pick(lines.close, load_.lang)) ui::set_text(wiring_.text_action4[3], *text);
  }
}

}  // namespace wq::hub
