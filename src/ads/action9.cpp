#include "ads/action9.h"

#include <fmt/format.h>

#include "ads/action9_lines.h"
#include "ads/cooldown.h"
#include "services/settings.h"
#include "ui/node_parts.h"

namespace wq::ads {
namespace {

constexpr int kCountdown = 5;

}  // namespace

Action9::Action9(const game::Context& context, Action9Wiring wiring)
    : Controller("Action9"), context_(context), wiring_(wiring) {
  context_.scene.add_handler(*this, "Ads_start", [this] { Ads_start(); });
  context_.scene.add_handler(*this, "Button_ads", [this] { Button_ads(); });
}

// Free until a countdown starts.
void Action9::start() {
  timer_float = 0;
  timer_int = 0;
}

void Action9::Ads_start() {
  timer_float = kCountdown;
  timer_int = kCountdown;
}

// The label shows the count before this frame's decrement: 5 on the first frame, then 4 to 1.
void Action9::update() {
  show_count(timer_int >= 1 ? timer_int : 0);
  ui::set_enabled(wiring_.skip, step_cooldown(timer_int, timer_float, context_.engine.frame_seconds()));
}

void Action9::show_count(int count) {
  if (shown_ == count || wiring_.text_skip == nullptr) return;
  const SkipLines& lines = skip_lines();
  if (count == 0) {
    ui::set_text(wiring_.text_skip, lines.free);
  } else {
    ui::set_text(wiring_.text_skip, fmt::format(fmt::runtime(lines.countdown), count));
  }
  shown_ = count;
}

// No network test: the browser is opened whatever the network state.
void Action9::Button_ads() { context_.browser.open(services::settings().game_site); }

}  // namespace wq::ads
