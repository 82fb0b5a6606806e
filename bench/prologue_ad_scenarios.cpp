#include "scenarios.h"
#include "story/prologue/intro.h"

namespace wq::bench {
namespace {

// The reward offer on view with every unit of the prologue's chain loaded and the cool-down over.
std::shared_ptr<PrologueScene> at_the_offer(std::string_view name) {
  auto game = std::make_shared<PrologueScene>(name, R"({"lang":"eng","tutorial":9})");
  game->scene().call_handler("Intro.Action1");
  for (int i = 0; i < 61 * 60; ++i) game->run->frame();
  return game;
}

std::function<void()> offer_ready() {
  auto game = at_the_offer("prologue-offer");
  return [game] { game->run->frame(); };
}

// The same with the buttons counting down: their labels change once a second.
std::function<void()> offer_counting() {
  auto game = at_the_offer("prologue-offer-count");
  prologue::Intro& intro = *game->scene().controller<prologue::Intro>();
  return [game, &intro] {
    if (intro.cooldown().timer_int < 2) intro.cooldown().restart();
    game->run->frame();
  };
}

}  // namespace

std::vector<Scenario> prologue_ad_scenarios() {
  return {
      {"prologue_offer", "a prologue frame on the reward offer, its ads loaded and its buttons free",
       offer_ready},
      {"prologue_offer_count",
       "a prologue frame on the reward offer, its ads loaded, its buttons counting down", offer_counting},
  };
}

}  // namespace wq::bench
