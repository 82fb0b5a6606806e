/*
 * Runs a tap contest timed by an animation clip: opening the window enables the button and the
 * countdown bar, closing it turns the tap count into a win or a loss. The scene reaches these
 * methods through the handlers registered in the constructor, while update() only reads the flags
 * and the count they leave behind and redraws the label and bar from them. Clicker_restart has to
 * run between two contests, since neither the start nor the end clears the count.
 */
#include "story/chapter1/clicker.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/handler_table.h"
#include "story/chapter1/screen_texts.h"
#include "ui/node_parts.h"

namespace wq::story::chapter1 {
namespace {

// Compared with the whole handler name of a clip event, so renaming the class or a method in the
// handler table means changing these too.
constexpr std::string_view kOpens = "Ch1_Clicker.Clicker_start";
constexpr std::string_view kCloses = "Ch1_Clicker.Clicker_end";

// The window the node's clip has just opened: from the last opening event due to the first closing one
// after it.
std::optional<TapWindow> open_window(const engine::Scene& scene, const engine::Node* node) {
  if (node == nullptr || !node->clip.playing) return std::nullopt;
  const engine::Clip* clip = scene.clip(node->clip.name);
  if (clip == nullptr) return std::nullopt;
  std::optional<float> opens;
  for (const engine::ClipEvent& e : clip->events) {
    if (e.handler == kOpens && e.time <= node->clip.time) opens = e.time;
    // The strict comparison gives every window a length above zero, which show_time_left relies on
    // when it divides by it. With an opening at 2 s and a closing at 7 s, a clip at 2.1 s yields
    // {2, 7}.
    if (opens && e.handler == kCloses && e.time > *opens) return TapWindow{*opens, e.time};
  }
  return std::nullopt;
}

}  // namespace

Ch1_Clicker::Ch1_Clicker(const game::Context& context, ClickerWiring wiring)
    : Controller("Ch1_Clicker"), context_(context), wiring_(wiring) {
  engine::Scene& scene = context_.scene;
  static constexpr auto kHandlers = std::to_array<engine::HandlerRow<Ch1_Clicker>>({
      {"Clicker", &Ch1_Clicker::Clicker},
      {"Clicker_start", &Ch1_Clicker::Clicker_start},
      {"Clicker_end", &Ch1_Clicker::Clicker_end},
      {"Clicker_restart", &Ch1_Clicker::Clicker_restart},
  });
  engine::add_handlers(scene, *this, kHandlers);
}

// The scene opens as a restart leaves it, with no result yet.
void Ch1_Clicker::start() {
  // Cleared here because Clicker_restart leaves the result alone; the continue button also calls
  // that, and a win must survive the press until take_result reads it.
  result_click_ = false;
  Clicker_restart();
  ui::add_listener(
      wiring_.skip, [this] { Clicker_restart(); }, "Ch1_Clicker.Clicker_restart");
}

// Outside the window the button is disabled, so every tap that arrives counts.
void Ch1_Clicker::Clicker() { ++click_; }

// The count goes on from where it was: only the restart clears it.
void Ch1_Clicker::Clicker_start() {
  game_click_ = true;
  set_tap_enabled(true);
  set_skip_shown(false);
  // Must precede show_time_left, which does nothing without a window. If none is found the taps
  // still count, just without a bar.
  window_ = open_window(context_.scene, wiring_.window);
  show_time_left();
}

void Ch1_Clicker::Clicker_end() {
  game_click_ = false;
  // The count is judged before any restart can zero it: 20 taps win, 19 do not.
  result_click_ = click_ >= kTapsToWin;
  set_tap_enabled(false);
  set_skip_shown(true);
  hide_timer();
}

void Ch1_Clicker::Clicker_restart() {
  game_click_ = false;
  set_tap_enabled(false);
  click_ = 0;
  set_skip_shown(false);
  hide_timer();
}

bool Ch1_Clicker::take_result() {
  const bool won = result_click_;
  result_click_ = false;
  return won;
}

void Ch1_Clicker::update() {
  // Comes before the label check, so the bar keeps moving even when no label is wired.
  if (game_click_) show_time_left();
  engine::Node* label = wiring_.text_click;
  if (label == nullptr) return;
  const std::string& lang = context_.load.lang;
  // The count matters only while the window is open, as the outcome texts carry no number.
  if (shown_.valid && shown_.lang == lang && shown_.game_click == game_click_ &&
      shown_.result_click == result_click_ && (!game_click_ || shown_.click == click_))
    return;
  const ClickerTexts& texts = clicker_texts();
  const ui::Text& chosen = game_click_ ? texts.counter : result_click_ ? texts.success : texts.failure;
  const auto text = ui::pick(chosen, lang);
  if (!text) return;  // another language code leaves the label as it is
  label->set_text(game_click_ ? fmt::format(fmt::runtime(*text), click_) : std::string(*text));
  shown_ = {lang, game_click_, click_, result_click_, true};
}

void Ch1_Clicker::set_tap_enabled(bool enabled) { ui::set_enabled(wiring_.button_click, enabled); }

void Ch1_Clicker::set_skip_shown(bool shown) { ui::set_shown(wiring_.skip, shown); }

void Ch1_Clicker::show_time_left() {
  engine::Node* timer = wiring_.timer;
  if (timer == nullptr || !window_ || wiring_.window == nullptr) return;
  // For a window from 2 to 7 with the clip at 4, (7 - 4) / 5 leaves 0.6 of the bar. The clamp
  // below covers a clip time outside the window.
  const float left = (window_->closes - wiring_.window->clip.time) / (window_->closes - window_->opens);
  timer->set_bar_max(1);
  timer->set_bar_value(std::clamp(left, 0.0F, 1.0F));
  timer->set_active(true);
}

void Ch1_Clicker::hide_timer() {
  window_.reset();
  if (wiring_.timer != nullptr) wiring_.timer->set_active(false);
}

}  // namespace wq::story::chapter1
