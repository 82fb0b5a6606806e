/*
 * Runs the prologue's screens around the fight. The constructor pads the wiring, hands the panel
 * lists to the stepper and registers the routines as handlers; start() then picks a screen from
 * the saved language and checkpoint, and update() saves and runs the ad timers. Taps on story
 * panels go to PanelStep, which calls back into these handlers by name for events and successors.
 * The picture pages, events, maps and notices work alike: they move the camera and play a clip
 * named after the routine, with label texts where the screen table has a row for them.
 */
#include "story/prologue/intro.h"

#include <functional>
#include <string>

#include "engine/handler_table.h"
#include "services/settings.h"
#include "state/scene_index.h"
#include "story/numbered.h"
#include "story/prologue/screens.h"
#include "ui/node_parts.h"

namespace wq::prologue {
namespace {

using story::numbered;

constexpr engine::Vec2 kLanguageScreen{0, 1000};
constexpr engine::Vec2 kFightScreen{-4000, 0};
constexpr engine::Vec2 kSettingsScreen{-8000, 0};
constexpr int kRevivalPanel = 1;
constexpr int kStatusWindow = 4;

struct ArraySize {
  Nodes IntroWiring::*array;
  const char* name;
  std::size_t entries;
};

// The entries the routines index, at the least.
constexpr ArraySize kArraySizes[] = {
    {&IntroWiring::nameIntro, "nameIntro", kPanels},
    {&IntroWiring::dialogIntro, "dialogIntro", kPanels},
    {&IntroWiring::fade_intro, "fade_intro", kPanels},
    {&IntroWiring::fade_fight, "fade_fight", 1},
    {&IntroWiring::fade_event, "fade_event", kEvents},
    {&IntroWiring::fade_map, "fade_map", 2},
    {&IntroWiring::fade_action, "fade_action", 5},
    {&IntroWiring::move_insert, "move_insert", kPages},
    {&IntroWiring::character_map0, "character_map0", 1},
    {&IntroWiring::character_map1, "character_map1", 1},
    {&IntroWiring::imagebutton_setting, "imagebutton_setting", 4},
    {&IntroWiring::button_intro73, "button_intro73", 2},
    {&IntroWiring::button_intro74, "button_intro74", 3},
    {&IntroWiring::button_intro75, "button_intro75", 3},
    {&IntroWiring::button_event1, "button_event1", 1},
    {&IntroWiring::button_action1, "button_action1", 1},
    {&IntroWiring::text_event0, "text_event0", 2},
    {&IntroWiring::text_event1, "text_event1", 1},
    {&IntroWiring::text_event3, "text_event3", 2},
    {&IntroWiring::text_event4, "text_event4", 3},
    {&IntroWiring::text_event5, "text_event5", 3},
    {&IntroWiring::text_event9, "text_event9", 4},
    {&IntroWiring::text_map0, "text_map0", 3},
    {&IntroWiring::text_map1, "text_map1", 3},
    {&IntroWiring::text_action0, "text_action0", 1},
    {&IntroWiring::text_action1, "text_action1", 4},
    {&IntroWiring::text_action2, "text_action2", 3},
    {&IntroWiring::text_action3, "text_action3", 3},
    {&IntroWiring::text_action4, "text_action4", 7},
    {&IntroWiring::text_fight0, "text_fight0", 1},
};

// The offer rows stand in the order that Panel::offer counts: 0 is button_intro73, 1 is
// button_intro74, 2 is button_intro75. The lists are copied, so later changes to the wiring don't
// reach the stepper.
story::PanelScreens panel_screens(const IntroWiring& w) {
  return {w.nameIntro, w.dialogIntro, w.fade_intro, {w.button_intro73, w.button_intro74, w.button_intro75}};
}

// Pages 0 to 49 lie in one row from x 2000 to 100000; page 50 opens a second row at (2000,
// -10000), and page 63 stands at x 28000 there.
engine::Vec2 page_position(int page) {
  if (page <= 49) return {2000.0F * static_cast<float>(page + 1), 0};
  return {2000.0F * static_cast<float>(page - 49), -10000};
}

engine::Vec2 event_position(int n) { return {-2000, -1000.0F * static_cast<float>(n)}; }

}  // namespace

Intro::Intro(const game::Context& context, IntroWiring wiring)
    : Controller("Intro"),
      context_(context),
      load_(context.load),
      wiring_(std::move(wiring)),
      step_(context.scene, context.load, "Intro",
            story::PanelBook{panels(), speakers(), {{0, 0}, {0, -1000}, "Intro"}, &state::Load::tutorial},
            {}),
      chains_(context, *this, {ads::ChainId::prologue}) {
  // Padding comes first, since the next line copies the lists into step_, which was built with
  // empty screens.
  fit_arrays();
  step_.screens() = panel_screens(wiring_);
  register_handlers();
}

// A scene that supplies too few entries gets empty ones and a log line, never a read past the end.
void Intro::fit_arrays() {
  for (const ArraySize& a : kArraySizes) {
    Nodes& nodes = wiring_.*a.array;
    // A longer list is left whole; a shorter one is filled up with null, which entry() also gives
    // past the end.
    if (nodes.size() >= a.entries) continue;
    context_.engine.log().error(std::string("scene 1 gives Intro ") + std::to_string(nodes.size()) + " of " +
                                std::to_string(a.entries) + " " + a.name);
    nodes.resize(a.entries, nullptr);
  }
  // Map() shows picture 0 of this list, so it needs at least one entry.
  if (wiring_.varo.empty()) wiring_.varo.emplace_back();
  // Action(0) picks picture 0 or 1; the max keeps a longer list from being cut.
  wiring_.spritebutton_setting.resize(std::max<std::size_t>(wiring_.spritebutton_setting.size(), 2));
}

void Intro::register_handlers() {
  engine::Scene& scene = context_.scene;
  const auto handler = [&](std::string_view name, std::function<void()> run) {
    scene.add_handler(*this, name, std::move(run));
  };
  // PanelStep::call reaches these handlers by the same names, so renaming one means changing the
  // panel data that refers to it.
  for (int n = 0; n < kPanels; ++n) handler(numbered("Intro", n), [this, n] { Intro_step(n); });
  for (int k = 0; k < kPages; ++k) handler(numbered("Insert", k), [this, k] { Insert(k); });
  for (int n = 0; n < kEvents; ++n) handler(numbered("Event", n), [this, n] { Event(n); });
  for (int m = 0; m < 2; ++m) handler(numbered("Map", m), [this, m] { Map(m); });
  for (int n = 0; n < 5; ++n) handler(numbered("Action", n), [this, n] { Action(n); });
  for (const ui::Language& language : ui::kLanguages) {
    const std::string_view code = language.code;
    handler("Lang_" + std::string(code), [this, code] { Lang_set(code); });
    handler("Setting_" + std::string(code), [this, code] { Setting(code); });
  }
  static constexpr auto kHandlers = std::to_array<engine::HandlerRow<Intro>>({
      {"Lang", &Intro::Lang},
      {"BackGame", &Intro::BackGame},
      {"StartGame", &Intro::StartGame},
      {"Develop", &Intro::Develop},
      {"Fight", &Intro::Fight},
      {"Setting_back", &Intro::Setting_back},
      {"OpenSite", &Intro::OpenSite},
      {"OpenPage", &Intro::OpenPage},
      {"ShowAd", &Intro::ShowAd},
  });
  engine::add_handlers(scene, *this, kHandlers);
}

void Intro::start() {
  chains_.start_up();
  chains_.reset();
  cooldown_.restart();
  // The counter isn't part of the save, so a resumed panel begins at its first step.
  step_.next = 0;
  // An edited save may hold any code; without one of the four no panel could ever move on.
  if (!ui::is_language(load_.lang)) {
    Lang();
    return;
  }
  if (load_.tutorial == 0) {
    Intro_step(0);
    return;
  }
  resume(load_.tutorial);
}

void Intro::update() {
  load_.SaveGame(context_.engine.frame_count());
  cooldown_block();
  chains_.reload_step({ads::ChainId::prologue});
}

// The first panel with the checkpoint wins if several share it; without a match the camera and
// counter stay as they are.
void Intro::resume(int checkpoint) {
  const auto all = panels();
  for (std::size_t n = 0; n < all.size(); ++n) {
    // The last panel's checkpoint ends the prologue and resumes nothing.
    if (all[n].checkpoint == checkpoint && static_cast<int>(n) != kLastPanel) {
      Intro_step(static_cast<int>(n));
      return;
    }
  }
}

void Intro::BackGame() {
  if (load_.tutorial == 0) {
    Lang();
  } else if (load_.tutorial == kRewardCheckpoint) {
    // This checkpoint leads to a notice instead of a panel; RewardAd() comes through here after
    // paying the coins.
    Action(2);
  } else {
    resume(load_.tutorial);
  }
}

void Intro::Lang() { context_.scene.camera = kLanguageScreen; }

void Intro::StartGame() { context_.engine.load_scene(state::kMainScene); }

void Intro::Develop() {
  load_.lang = "rus";
  load_.tutorial = 9;
  Intro_step(73);
}

// Heals on each tap of the last panel, before the step, so a step that returns early cannot skip
// it.
void Intro::Intro_step(int n) {
  // The hero leaves the prologue healed, whatever the language.
  if (n == kLastPanel) load_.curHealth = load_.health;
  step_.step(n);
}

void Intro::play(engine::Node* fade, std::string_view clip) {
  if (fade != nullptr) context_.scene.play(*fade, clip);
}

void Intro::show_picture(engine::Node* fade, std::string_view clip, engine::Vec2 camera) {
  play(fade, clip);
  context_.scene.camera = camera;
}

void Intro::Insert(int page) {
  show_picture(story::entry(wiring_.move_insert, page), numbered("Insert", page), page_position(page));
}

const LabelledScreen* Intro::labelled(std::string_view routine) const {
  for (const LabelledScreen& s : labelled_screens()) {
    if (s.routine == routine) return &s;
  }
  return nullptr;
}

bool Intro::show(const LabelledScreen& screen) {
  context_.scene.camera = screen.camera;
  // The camera has moved by now, so an unknown language still brings up the screen, with its old
  // texts and no clip. The result of pick() is dereferenced below on the strength of this check.
  if (!ui::is_language(load_.lang)) return false;
  const Nodes& labels = wiring_.*screen.labels;
  for (const Label& l : screen.texts) {
    ui::set_text(story::entry(labels, l.index), *ui::pick(l.text, load_.lang));
  }
  play(story::entry(wiring_.*screen.fades, screen.fade), screen.routine);
  return true;
}

void Intro::Event(int n) {
  const std::string routine = numbered("Event", n);
  if (const LabelledScreen* screen = labelled(routine)) {
    show(*screen);
  } else if (n == kRevivalPanel) {
    // The camera moves before the clip starts here, the reverse of show_picture().
    context_.scene.camera = event_position(n);
    play(story::entry(wiring_.fade_event, n), routine);
  } else {
    show_picture(story::entry(wiring_.fade_event, n), routine, event_position(n));
  }
}

void Intro::Map(int map) {
  // Remembered for Setting_back(), even if show() then stops at the language.
  shown_map_ = map;
  // The table has to hold rows for "Map0" and "Map1", because the result is dereferenced directly.
  const LabelledScreen& screen = *labelled(numbered("Map", map));
  context_.scene.camera = screen.camera;
  const Nodes& portrait = map == 0 ? wiring_.character_map0 : wiring_.character_map1;
  ui::set_picture(story::entry(portrait, 0), wiring_.varo, 0);
  show(screen);
}

void Intro::Action(int n) {
  if (n != 0) {
    // Likewise the table needs a row for each of "Action1" to "Action4".
    const bool shown = show(*labelled(numbered("Action", n)));
    if (shown && n == kStatusWindow) {
      // Written after show(), so the amount replaces whatever text the table put on that label.
      ui::set_text(story::entry(wiring_.text_action4, kCoinsLabel), std::to_string(load_.money));
    }
    return;
  }
  context_.scene.camera = kSettingsScreen;
  // Doubles as the language check: without a title the camera has moved, but the labels, pictures
  // and clip stay as they were.
  const auto title = ui::pick(kSettingsTitle, load_.lang);
  if (!title) return;
  ui::set_text(story::entry(wiring_.text_action0, 0), *title);
  for (std::size_t i = 0; i < ui::kLanguages.size(); ++i) {
    const bool chosen = ui::kLanguages[i].code == load_.lang;
    ui::set_picture(story::entry(wiring_.imagebutton_setting, static_cast<int>(i)),
                    wiring_.spritebutton_setting, chosen ? 1 : 0);
  }
  play(story::entry(wiring_.fade_action, 0), "Action0");
}

void Intro::Fight() {
  context_.scene.camera = kFightScreen;
  if (const auto caption = ui::pick(kFinishCaption, load_.lang)) {
    ui::set_text(story::entry(wiring_.text_fight0, 0), *caption);
  }
  // A replay thus begins with the first enemy again; its paid flag keeps the experience from being
  // added twice.
  load_.enemy = "enemy0";
  play(story::entry(wiring_.fade_fight, 0), "Fight0");
}

void Intro::Lang_set(std::string_view code) {
  // Stored first, because panel 0 stops in enter() unless the language is a known one.
  load_.lang = std::string(code);
  Intro_step(0);
}

void Intro::Setting(std::string_view code) {
  load_.lang = std::string(code);
  // Redraws the settings, so the title and the marked button follow the new language.
  Action(0);
}

// The settings open from a map; the checkpoint only guesses which when none was shown yet.
void Intro::Setting_back() { Map(shown_map_.value_or(load_.tutorial >= 2 ? 1 : 0)); }

void Intro::OpenSite() { context_.browser.open(services::settings().game_site); }

void Intro::OpenPage() { context_.browser.open(services::settings().other_game_page); }

}  // namespace wq::prologue
