/*
 * Sets up the town's controller and holds helpers that its screens share. The constructor keeps
 * the wiring and registers the routines as scene handlers by name. start() then subscribes to
 * purchases, resets the timers and ad chains, attaches the closing of the board's cards and ends
 * by calling Map0(). To show a screen, move_camera() and play_clip() both read its ScreenPlace:
 * one takes the camera position, the other the fade node and its routine.
 */
#include "hub/game.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/handler_table.h"
#include "ui/node_parts.h"

namespace wq::hub {
namespace {

// The wait before the first offer. frame.cpp has its own constant of this name for the later
// waits, so a new length must be set in both.
constexpr float kGiftWait = 180;

}  // namespace

Game::Game(const game::Context& context, Wiring wiring)
    : Controller("Game"),
      context_(context),
      load_(context.load),
      wiring_(std::move(wiring)),
      ch1_stand_in_(context.engine.log()) {
  if (wiring_.ch1 == nullptr) wiring_.ch1 = &ch1_stand_in_;
  register_handlers();
}

// The subscription is the scene's; the purchase events outlive it.
Game::~Game() {
  // The subscribed callback holds `this`, so an event after destruction would reach a dead object.
  if (context_.purchases != nullptr)
    context_.purchases->OnPurchaseConsumable.unsubscribe(purchase_subscription_);
}

void Game::register_handlers() {
  // Each row ties a handler's name to a method. The name is a plain string, so renaming a method
  // does not change it.
  static constexpr auto kHandlers = std::to_array<engine::HandlerRow<Game>>({
      // The map, the locations and the gates.
      {"Map0", &Game::Map0},
      {"Location0", &Game::Location0},
      {"Leave_location", &Game::Leave_location},
      {"Handler_portal0", &Game::Handler_portal0},
      {"Handler_portal1", &Game::Handler_portal1},
      {"Handler_dung", &Game::Handler_dung},
      {"Handler_chapter1", &Game::Handler_chapter1},
      {"Action7", &Game::Action7},
      {"Action8", &Game::Action8},
      {"Dung0", &Game::Dung0},
      {"Dung1", &Game::Dung1},
      // The System board.
      {"Action1", &Game::Action1},
      {"Action1_obj2", &Game::Action1_obj2},
      {"Action1_obj3", &Game::Action1_obj3},
      {"Handler_Mail", &Game::Handler_Mail},
      // The notices.
      {"Action0", &Game::Action0},
      {"OpenSite", &Game::OpenSite},
      {"OpenPage", &Game::OpenPage},
      {"Action2", &Game::Action2},
      {"Action3", &Game::Action3},
      {"Action4", &Game::Action4},
      {"Action5", &Game::Action5},
      {"Action9", &Game::Action9},
      // The status screen, the market and the reset.
      {"Invent", &Game::Invent},
      {"Handler_OpenMarket", &Game::Handler_OpenMarket},
      {"Handler_CloseMarket", &Game::Handler_CloseMarket},
      {"Reset_stats", &Game::Reset_stats},
      {"Handler_CloseReset", &Game::Handler_CloseReset},
      {"Develop_lvl_up", &Game::Develop_lvl_up},
  });
  engine::Scene& scene = context_.scene;
  engine::add_handlers(scene, *this, kHandlers);
  for (int i = 1; i <= 5; ++i)
    scene.add_handler(*this, "Location" + std::to_string(i), [this, i] { Location(i); });
  for (const ui::Language& language : ui::kLanguages) {
    const std::string_view code = language.code;
    scene.add_handler(*this, "Lang_" + std::string(code), [this, code] { Lang(code); });
  }
}

void Game::start() {
  if (context_.purchases != nullptr) {
    purchase_subscription_ = context_.purchases->OnPurchaseConsumable.subscribe(
        [this](const services::PurchaseEvent& event) { PurchaseManager_OnPurchaseConsumable(event); });
  }
  ads_->init_sdk();
  cooldown_.restart();
  // Offer off, wait armed. The first offer opens just after 178 seconds, once the time left falls
  // below 2 and is cut to 1.
  timer_event_float = 0;
  timer_event2_float = kGiftWait;
  timer_event_int = 0;
  timer_event2_int = static_cast<int>(kGiftWait);
  ads_->reset_chains();
  next = 0;
  ads_->bind_chapter_buttons();
  // Each card's one close action, on its claim and close buttons: listeners run after the bound
  // handlers, so a claim is paid before its card closes.
  for (int i = 0; i < 2; ++i) {
    // 0 is the task's card and 1 the gift's, the same indexes as in `cards_`.
    const auto index = static_cast<std::size_t>(i);
    for (engine::Node* button : {wiring_.button_action1_reward[index], wiring_.button_action1_close[index]}) {
      ui::add_listener(
          button, [this, i] { close_card(i); }, "Game.close_card" + std::to_string(i));
    }
  }
  write_captions();
  Map0();
}

void Game::move_camera(Screen screen) { context_.scene.camera = place(screen).camera; }

void Game::play_clip(Screen screen) {
  const ScreenPlace& p = place(screen);
  // Not read for FadeList::none. For the other lists it must be a valid index, as nothing below
  // checks it.
  const auto i = static_cast<std::size_t>(p.fade_index);
  engine::Node* fade = nullptr;
  switch (p.fades) {
    case FadeList::map:
      fade = wiring_.fade_map[i];
      break;
    case FadeList::location:
      fade = wiring_.fade_location[i];
      break;
    case FadeList::action:
      fade = wiring_.fade_action[i];
      break;
    case FadeList::dung:
      fade = wiring_.fade_dung[i];
      break;
    case FadeList::none:
      break;
  }
  // Without a fade node no clip plays; in show() the camera has moved by then.
  if (fade != nullptr) context_.scene.play(*fade, p.routine);
}

// Null for any other suit, and set_portrait() then leaves the node's picture as it is.
const std::array<std::string, 3>* Game::outfit() const {
  if (load_.suit == "none") return &wiring_.varo;
  if (load_.suit == "black") return &wiring_.varo1;
  return nullptr;
}

void Game::set_portrait(engine::Node* node, std::size_t picture) const {
  if (const auto* pictures = outfit()) ui::set_picture(node, (*pictures)[picture]);
}

}  // namespace wq::hub
