/*
 * Registers the chapter's routines as scene handlers on construction and holds the branches that
 * pick the next page or panel. start() fills the allocation in values_ and stats_ and looks up the
 * tap fight's controller. After that, quest progress decides where Handler_start enters, the
 * allocation decides Handler_event5, and the fight's result decides Handler_event7.
 */
#include "story/chapter1/chapter1.h"

#include <string>

#include "engine/handler_table.h"
#include "services/settings.h"
#include "story/chapter1/check.h"
#include "story/chapter1/clicker.h"
#include "story/chapter1/lines.h"
#include "story/chapter1/panels.h"
#include "story/numbered.h"
#include "ui/node_parts.h"

namespace wq::story::chapter1 {
namespace {

// Position is the characteristic number passed to raise(), so this order has to match values_:
// entry 3, for example, raises stamina.
constexpr const char* kRaise[] = {"Handler_power", "Handler_agility", "Handler_intellect", "Handler_stamina"};
constexpr int kQuestOpen = 2;
constexpr int kFirstPage = 0;
constexpr int kAfterDungeonPage = 31;
constexpr int kPassedPage = 28;
constexpr int kFailedPage = 27;
constexpr int kWonPage = 36;
constexpr int kLostPanel = 20;

PanelScreens screens_of(const Chapter1Wiring& w) { return {w.nameStory, w.dialogStory, w.fade_story, {}}; }

}  // namespace

// Members initialise in declaration order, so wiring_ must stay declared ahead of step_: step_ is
// built from wiring_, and the parameter has been moved from by then.
Chapter1::Chapter1(const game::Context& context, Chapter1Wiring wiring)
    : Controller("Chapter1"),
      context_(context),
      load_(context.load),
      wiring_(std::move(wiring)),
      step_(context.scene, context.load, "Chapter1", panel_book(), screens_of(wiring_)),
      insert_clips_(numbered_names("Insert", kPages)),
      event_clips_(numbered_names("Event", kEvents)) {
  register_handlers();
}

void Chapter1::register_handlers() {
  engine::Scene& scene = context_.scene;
  const auto handler = [&](std::string_view name, std::function<void()> run) {
    scene.add_handler(*this, name, std::move(run));
  };
  static constexpr auto kHandlers = std::to_array<engine::HandlerRow<Chapter1>>({
      {"Handler_start", &Chapter1::Handler_start},
      {"Handler_exit", &Chapter1::Handler_exit},
      {"Handler_site", &Chapter1::Handler_site},
      {"Handler_ad", &Chapter1::Handler_ad},
      {"Handler_reset", &Chapter1::Handler_reset},
      {"Handler_event5", &Chapter1::Handler_event5},
      {"Handler_event7", &Chapter1::Handler_event7},
      {"Story13_reward", &Chapter1::Story13_reward},
      {"Story21_exit", &Chapter1::Story21_exit},
  });
  engine::add_handlers(scene, *this, kHandlers);
  // The index is captured by value because the handlers run after these loops have ended.
  for (int i = 0; i < 4; ++i) handler(kRaise[i], [this, i] { raise(i); });
  for (int n = 0; n < kPages; ++n) handler(numbered("Insert", n), [this, n] { Insert(n); });
  for (int n = 0; n < kStoryPanels; ++n) handler(numbered("Story", n), [this, n] { Story(n); });
  for (int n = 0; n < kEvents; ++n) handler(numbered("Event", n), [this, n] { Event(n); });
  handler("Loot0", [this] { Loot(0); });
  handler("Loot1", [this] { Loot(1); });
}

void Chapter1::start() {
  values_.fill(kStartValue);
  stats_ = kStartPoints;
  step_.next = 0;
  clicker_ = context_.scene.controller<Ch1_Clicker>();
  ui::add_listener(
      wiring_.button_exit[0], [this] { Handler_exit(); }, "Chapter1.Handler_exit");
}

// A replay starts with the values of the last allocation, but at the first line of whatever panel comes.
void Chapter1::Handler_start() {
  // With quest_varo at 1 nothing happens, at 2 page 0 opens, and at 3 or more page 31 does.
  if (load_.quest_varo < kQuestOpen) return;
  step_.next = 0;
  Insert(load_.quest_varo == kQuestOpen ? kFirstPage : kAfterDungeonPage);
}

// The inventory takes the sword back and hands the rewards over; what the player sees next is the
// button's other handlers' business.
void Chapter1::Handler_exit() {
  if (wiring_.script != nullptr) wiring_.script->Handler_ch1();
}

void Chapter1::Handler_site() { context_.browser.open(services::settings().game_site); }

void Chapter1::Handler_ad() { Insert(kFirstPage); }

// A negative result means that no characteristic falls short.
void Chapter1::Handler_event5() { Insert(first_shortfall(values_) < 0 ? kPassedPage : kFailedPage); }

void Chapter1::Handler_event7() {
  // A null clicker_, as before start() has run, counts as a lost fight and leads to panel 20.
  const bool won = clicker_ != nullptr && clicker_->take_result();
  if (won) {
    Insert(kWonPage);
  } else {
    Story(kLostPanel);
  }
}

}  // namespace wq::story::chapter1
