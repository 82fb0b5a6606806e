#include "story/chapter1/clicker.h"

#include <fmt/format.h>

#include "engine/handler_table.h"
#include "story/chapter1/screen_texts.h"
#include "ui/node_parts.h"

namespace wq::story::chapter1 {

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

void Ch1_Clicker::start() {
  game_click_ = false;
  result_click_ = false;
  set_tap_enabled(false);
  click_ = 0;
  set_skip_shown(false);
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
}

void Ch1_Clicker::Clicker_end() {
  game_click_ = false;
  result_click_ = click_ >= kTapsToWin;
  set_tap_enabled(false);
  set_skip_shown(true);
}

void Ch1_Clicker::Clicker_restart() {
  game_click_ = false;
  set_tap_enabled(false);
  click_ = 0;
  set_skip_shown(false);
}

bool Ch1_Clicker::take_result() {
  const bool won = result_click_;
  result_click_ = false;
  return won;
}

void Ch1_Clicker::update() {
  engine::Node* label = wiring_.text_click;
  if (label == nullptr) return;
  const std::string& lang = context_.load.lang;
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

}  // namespace wq::story::chapter1
