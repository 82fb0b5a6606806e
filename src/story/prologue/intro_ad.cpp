#include "state/arith.h"
#include "story/prologue/intro.h"
#include "ui/node_parts.h"

namespace wq::prologue {
namespace {

constexpr int32_t kRewardCoins = 400;

}  // namespace

void Intro::ShowAd() {
  if (context_.network.reachable()) {
    chains_.show_best(ads::ChainId::prologue);
  } else if (load_.tutorial == kRewardCheckpoint) {
    // Offline the reward is lost, and the offer stays free to try again.
    Action(3);
    return;
  }
  RewardAd();
}

// Granted as soon as the ad is up, whether or not it is watched to its end, and once per game: after a
// restart at the checkpoint the ad only leads on, as the coins notice would.
void Intro::RewardAd() {
  chain().state = "destroy";
  cooldown_.restart();
  if (load_.tutorial == kRewardCheckpoint) {
    if (load_.reward_ad_paid) {
      Intro_step(kAfterRewardPanel);
      return;
    }
    load_.money = state::sat_add(load_.money, kRewardCoins);
    load_.reward_ad_paid = true;
  }
  BackGame();
}

void Intro::cooldown_block() {
  const bool ready = cooldown_.step(context_.engine.frame_seconds());
  const std::string& lang = load_.lang;
  if (!ui::is_language(lang) || !cooldown_shown_.changed(ready, cooldown_.timer_int, lang)) return;
  engine::Node* revival = story::entry(wiring_.text_event1, 0);
  engine::Node* accept = story::entry(wiring_.text_action1, kAcceptLabel);
  if (ready) {
    ui::set_text(revival, ads::kRevivalReady, lang);
    ui::set_text(accept, kAcceptReady, lang);
  } else {
    const std::string countdown = ads::countdown_text(lang, cooldown_.timer_int);
    ui::set_text(revival, countdown);
    ui::set_text(accept, countdown);
  }
  ui::set_enabled(story::entry(wiring_.button_event1, 0), ready);
  ui::set_enabled(story::entry(wiring_.button_action1, 0), ready);
}

}  // namespace wq::prologue
