#include "ads/hub_ads.h"

#include <string>

#include "ads/grants.h"
#include "ads/hub_lines.h"
#include "ui/node_parts.h"

namespace wq::ads {
HubAds::HubAds(const game::Context& context, hub::Game& game)
    : context_(context),
      game_(game),
      chains_(context, game, {ChainId::coins, ChainId::gift, ChainId::reset}) {
  engine::Scene& scene = context.scene;
  scene.add_handler(game, "Handler_watchad", [this] { Handler_watchad(); });
  // Each ad button names its own reward before the dispatcher reads it, so a panel left open behind
  // another screen cannot ask for that screen's reward.
  for (const char* word : {"money", "stats", "reward"}) {
    scene.add_handler(game, std::string("AdType_") + word, [this, word] { context_.load.ad_type = word; });
  }
}

void HubAds::init_sdk() { chains_.start_up(); }

void HubAds::reset_chains() {
  chains_.reset();
  game_.ad_type = "none";
}

void HubAds::bind_chapter_buttons() {
  for (engine::Node* button : game_.wiring().button_chapter1) {
    if (button == nullptr) continue;
    if (!button->button) button->button.emplace();
    button->button->add_listener([this] { ShowAdChapter(); }, "Game.ShowAdChapter");
  }
}

void HubAds::reload() { chains_.reload_step({ChainId::coins, ChainId::reset, ChainId::gift}); }

void HubAds::Handler_watchad() {
  const std::string& type = context_.load.ad_type;
  if (type == "money") {
    ShowAdMoney();
  } else if (type == "stats") {
    ShowAdStats();
  } else if (type == "reward") {
    ShowAdAward();
  }
}

void HubAds::show_for_reward(ChainId chain, const char* word, void (HubAds::*reward)()) {
  game_.ad_type = word;
  if (!context_.network.reachable()) {
    game_.Action3();
    return;
  }
  if (chains_.show_best(chain)) {
    (this->*reward)();
  } else {
    game_.Action9();
  }
}

void HubAds::ShowAdMoney() { show_for_reward(ChainId::coins, "money", &HubAds::RewardAdMoney); }
void HubAds::ShowAdStats() { show_for_reward(ChainId::reset, "stats", &HubAds::RewardAdStats); }
void HubAds::ShowAdAward() { show_for_reward(ChainId::gift, "award", &HubAds::RewardAdAward); }

// Offline the tier shown last stays named, so the reload after the cool-down may load it again.
void HubAds::ShowAdChapter() {
  game_.ad_type = "chapter";
  if (context_.network.reachable()) chains_.show_best(ChainId::coins);
  RewardAdChapter();
}

void HubAds::RewardAdMoney() {
  chains_.chain(ChainId::coins).state = "destroy";
  grant_coins(game_, context_.load);
}

void HubAds::RewardAdChapter() {
  chains_.chain(ChainId::coins).state = "destroy";
  restart_cooldown(game_.timer_int, game_.timer_float);
}

void HubAds::RewardAdStats() {
  chains_.chain(ChainId::reset).state = "destroy";
  grant_reset(game_, context_.load);
}

void HubAds::RewardAdAward() {
  chains_.chain(ChainId::gift).state = "destroy";
  grant_gift(game_);
}

void HubAds::cool_down() {
  const bool ready = step_cooldown(game_.timer_int, game_.timer_float, context_.engine.frame_seconds());
  const std::string& lang = context_.load.lang;
  if (!ui::is_language(lang) || !cooldown_shown_.changed(ready, game_.timer_int, lang)) return;
  const hub::Wiring& w = game_.wiring();
  engine::Node* market = w.button_market[0];
  if (ready) {
    ui::set_text(w.text_merch[5], kMarketAdReady, lang);
    for (engine::Node* label : w.text_chapter1) ui::set_text(label, kRevivalReady, lang);
  } else {
    const std::string countdown = countdown_text(lang, game_.timer_int);
    ui::set_text(w.text_merch[5], countdown);
    for (engine::Node* label : w.text_chapter1) ui::set_text(label, countdown);
  }
  ui::set_enabled(market, ready);
  ui::set_picture(market, w.sprite_button[ready ? 1 : 0]);
  for (engine::Node* button : w.button_chapter1) ui::set_enabled(button, ready);
}

}  // namespace wq::ads
