#include "hub/game.h"

#include <functional>
#include <string>
#include <utility>

#include "ui/node_parts.h"

namespace wq::hub {
namespace {

constexpr float kGiftWait = 180;

}  // namespace

Game::Game(const scenes::Context& context, Wiring wiring)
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
  if (context_.purchases != nullptr)
    context_.purchases->OnPurchaseConsumable.unsubscribe(purchase_subscription_);
}

void Game::register_handlers() {
  engine::Scene& scene = context_.scene;
  const auto handler = [&](std::string name, std::function<void()> run) {
    scene.add_handler(*this, name, std::move(run));
  };
  handler("Map0", [this] { Map0(); });
  handler("Location0", [this] { Location0(); });
  for (int i = 1; i <= 5; ++i) handler("Location" + std::to_string(i), [this, i] { Location(i); });
  handler("Leave_location", [this] { Leave_location(); });
  handler("Handler_portal0", [this] { Handler_portal0(); });
  handler("Handler_portal1", [this] { Handler_portal1(); });
  handler("Handler_dung", [this] { Handler_dung(); });
  handler("Handler_chapter1", [this] { Handler_chapter1(); });
  handler("Action7", [this] { Action7(); });
  handler("Action8", [this] { Action8(); });
  handler("Dung0", [this] { Dung0(); });
  handler("Dung1", [this] { Dung1(); });

  handler("Action1", [this] { Action1(); });
  handler("Action1_obj2", [this] { Action1_obj2(); });
  handler("Action1_obj3", [this] { Action1_obj3(); });
  handler("Handler_Mail", [this] { Handler_Mail(); });

  handler("Action0", [this] { Action0(); });
  for (const ui::Language& language : ui::kLanguages) {
    const std::string_view code = language.code;
    handler("Lang_" + std::string(code), [this, code] { Lang(code); });
  }
  handler("OpenSite", [this] { OpenSite(); });
  handler("OpenPage", [this] { OpenPage(); });
  handler("Action2", [this] { Action2(); });
  handler("Action3", [this] { Action3(); });
  handler("Action4", [this] { Action4(); });
  handler("Action5", [this] { Action5(); });
  handler("Action9", [this] { Action9(); });

  handler("Invent", [this] { Invent(); });
  handler("Handler_OpenMarket", [this] { Handler_OpenMarket(); });
  handler("Handler_CloseMarket", [this] { Handler_CloseMarket(); });
  handler("Reset_stats", [this] { Reset_stats(); });
  handler("Handler_CloseReset", [this] { Handler_CloseReset(); });
  handler("Develop_lvl_up", [this] { Develop_lvl_up(); });
}

void Game::start() {
  if (context_.purchases != nullptr) {
    purchase_subscription_ = context_.purchases->OnPurchaseConsumable.subscribe(
        [this](const services::PurchaseEvent& event) { PurchaseManager_OnPurchaseConsumable(event); });
  }
  ads_->init_sdk();
  cooldown_.restart();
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
  if (fade != nullptr) context_.scene.play(*fade, p.routine);
}

const std::array<std::string, 3>* Game::outfit() const {
  if (load_.suit == "none") return &wiring_.varo;
  if (load_.suit == "black") return &wiring_.varo1;
  return nullptr;
}

void Game::set_portrait(engine::Node* node, std::size_t picture) const {
  if (const auto* pictures = outfit()) ui::set_picture(node, (*pictures)[picture]);
}

}  // namespace wq::hub
