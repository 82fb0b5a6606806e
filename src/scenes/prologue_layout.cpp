/*
 * Builds scene 1's screens as nodes spread over the canvas and records in the wiring which nodes
 * and pictures the Intro and Fight controllers work with. The builders append to shared lists, so
 * a node's index is set by the order of the push_back calls: screen lists go by screen number,
 * label lists by the order in which a panel's labels are made. Buttons are tied to routines by
 * name, partly from the page and event tables. build_prologue_screens runs the builders, adds the
 * clips and puts the camera on the language screen.
 */
#include "scenes/prologue_layout.h"

#include <string>

#include "scenes/bar_marks.h"
#include "scenes/cue_marks.h"
#include "scenes/dialogue_layout.h"
#include "scenes/layout_parts.h"
#include "story/prologue/intro.h"
#include "story/prologue/screens.h"
#include "ui/text.h"

namespace wq::scenes {
namespace {

using engine::Node;
using engine::Vec2;
using prologue::Nodes;

// Each screen fills one view. Screens in a column are 1000 apart and columns 2000 apart, so
// neighbours stay out of sight only while the view is no taller or wider than that.
constexpr Vec2 kScreenSize{engine::kViewWidth, engine::kViewHeight};
constexpr Vec2 kLanguageScreen{0, 1000};
constexpr Vec2 kFightScreen{-4000, 0};
constexpr Vec2 kChoiceSize{440, 90};
// Despite the name, this is the narrower size: three choices stand 420 apart, so 380 leaves a gap
// of 40 where 440 would overlap.
constexpr Vec2 kWideChoiceSize{380, 90};
constexpr Vec2 kNoticeButtonSize{340, 80};
// Offer buttons stand right of the centre, which belongs to the tap button.
constexpr Vec2 kOfferAt[] = {{0, 0}, {450, 140}, {450, 30}};
constexpr Vec2 kOfferSize{300, 90};

Node& add_screen(engine::Scene& scene, std::string name, Vec2 at, std::string_view picture) {
  Node& screen = add(scene.canvas(), std::move(name), at, kScreenSize);
  screen.set_picture(picture);
  return screen;
}

// A button named after the routine it calls.
Node& add_bound_button(engine::Scene& scene, Node& parent, std::string_view handler, Vec2 at, Vec2 size,
                       std::string_view picture) {
  Node& node = add_button(parent, std::string(handler), at, size, picture);
  // The handler must match an Intro routine's name. Node names can repeat within a panel, as event
  // 4 has two "Event1" buttons, so tell such buttons apart by their place in the wiring list.
  scene.bind(node, "Intro." + std::string(handler));
  return node;
}

// A button whose label is its own text.
Node& add_labelled_button(engine::Scene& scene, Node& parent, std::string_view handler, Vec2 at, Vec2 size,
                          std::string_view picture, int font_size = 26) {
  Node& node = add_bound_button(scene, parent, handler, at, size, picture);
  node.set_font_size(font_size);
  return node;
}

// Covers the whole screen without a picture, so a press anywhere counts. Buttons meant to be
// pressed on the same screen have to be added after it to lie above it.
Node& add_tap_button(engine::Scene& scene, Node& screen, std::string_view handler) {
  Node& node = add(screen, std::string(handler), {0, 0}, kScreenSize);
  scene.bind(node, "Intro." + std::string(handler));
  return node;
}

Node& add_unbound_button(Node& parent, std::string name, Vec2 at, Vec2 size, std::string_view picture) {
  Node& node = add_button(parent, std::move(name), at, size, picture);
  node.set_enabled(false);
  return node;
}

void build_language_screen(engine::Scene& scene, const PrologueSprites& sprites) {
  Node& screen = add_screen(scene, "language_screen", kLanguageScreen, sprites.language_screen);
  for (std::size_t i = 0; i < ui::kLanguages.size(); ++i) {
    const ui::Language& language = ui::kLanguages[i];
    // Four languages give y = 165, 55, -55 and -165, a column centred on the screen.
    const float y = 165 - 110 * static_cast<float>(i);
    Node& b = add_labelled_button(scene, screen, "Lang_" + std::string(language.code), {0, y}, {420, 90},
                                  sprites.choice_button, 30);
    b.set_text(language.name);
  }
}

// Each panel's tap calls the routine with the panel's own number, unlike a page's tap, which calls
// the next page's. Only panels 73 to 75 get further buttons, and their taps are recorded as [0] of
// that panel's list.
void build_story_panels(engine::Scene& scene, const PrologueSprites& sprites, prologue::IntroWiring& w) {
  std::vector<Nodes*> offers = {&w.button_intro73, &w.button_intro74, &w.button_intro75};
  for (int n = 0; n < prologue::kPanels; ++n) {
    const std::string id = "Intro" + std::to_string(n);
    Node& panel = add_screen(scene, "intro" + std::to_string(n), {0, -1000.0F * static_cast<float>(n)},
                             sprites.panels[static_cast<std::size_t>(n)]);
    w.fade_intro.push_back(&panel);
    add(panel, "dialog_box", kDialogue.box_at, kDialogue.box_size).set_picture(sprites.dialog_box);
    const DialogueLabels labels = add_dialogue_labels(panel, "name", "dialog");
    w.nameIntro.push_back(&labels.name);
    w.dialogIntro.push_back(&labels.line);
    // After the box, so that its cue is drawn on it; the offer buttons still lie above the tap.
    Node& tap = add_tap_button(scene, panel, id);
    add_next_cue(tap, kDialogue.cue_at);
    if (n < 73 || n > 75) continue;
    // Panel 73 picks list 0, 74 list 1 and 75 list 2; the offer pictures are indexed the same way.
    Nodes& row = *offers[static_cast<std::size_t>(n - 73)];
    row.push_back(&tap);
    // Panel 73 leads to the reward offer with [1]; 74 and 75 lead on with [2], and their [1] is never on.
    if (n == 73) {
      Node& offer = add_bound_button(scene, panel, "Action1", kOfferAt[1], kOfferSize, sprites.offers[0]);
      offer.set_enabled(false);
      add_cue_ring(offer);
      row.push_back(&offer);
      continue;
    }
    // Never turned on, so never in the player's way.
    Node& unused = add_unbound_button(panel, "offer_unused", kOfferAt[1], kOfferSize, sprites.offers[0]);
    unused.set_active(false);
    // Fills [1] so that the working button lands on [2].
    row.push_back(&unused);
    Node& on = add_bound_button(scene, panel, n == 74 ? "Action4" : "Fight", kOfferAt[2], kOfferSize,
                                sprites.offers[static_cast<std::size_t>(n - 73)]);
    on.set_enabled(false);
    add_cue_ring(on);
    row.push_back(&on);
  }
}

// Takes the first run that reaches the page, which relies on the runs being in ascending order.
// Page 2 lies inside the run ending at 4 and gives "Insert3"; page 4 ends that run and gives
// "Intro3".
std::string page_target(int page) {
  for (const PageButton& run : page_runs()) {
    if (page < run.last_page) return "Insert" + std::to_string(page + 1);
    if (page == run.last_page) return std::string(run.target);
  }
  // Reached only by a page past the last run, whose tap would then name no routine; the last run
  // has to end on the last page.
  return {};
}

void build_pages(engine::Scene& scene, const PrologueSprites& sprites, prologue::IntroWiring& w) {
  for (int k = 0; k < prologue::kPages; ++k) {
    // Pages 0 to 49 run right from x = 2000 to 100000 at y = 0; page 50 starts a second row at x =
    // 2000, y = -10000.
    const Vec2 at = k <= 49 ? Vec2{2000.0F * static_cast<float>(k + 1), 0}
                            : Vec2{2000.0F * static_cast<float>(k - 49), -10000};
    Node& page =
        add_screen(scene, "insert" + std::to_string(k), at, sprites.pages[static_cast<std::size_t>(k)]);
    w.move_insert.push_back(&page);
    add_next_cue(add_tap_button(scene, page, page_target(k)), kScreenCueAt);
  }
}

// Only events with a row in event_buttons() get here. A new event there needs its own case, or its
// labels join event 9's list.
Nodes* event_labels(prologue::IntroWiring& w, int event) {
  switch (event) {
    case 0:
      return &w.text_event0;
    case 1:
      return &w.text_event1;
    case 3:
      return &w.text_event3;
    case 4:
      return &w.text_event4;
    case 5:
      return &w.text_event5;
    default:
      return &w.text_event9;
  }
}

// Centred in the System window's header band.
Node& add_title(Node& panel) { return add_label(panel, "title", {0, 290}, {700, 50}, 32); }

// An event panel gets either one full-screen tap or a set of choice buttons, depending on which of
// the two tables names it. Choice labels go in table order, so for event 0 the "Intro10" button is
// [0] and "Map0" is [1].
void build_events(engine::Scene& scene, const PrologueSprites& sprites, prologue::IntroWiring& w) {
  for (int n = 0; n < prologue::kEvents; ++n) {
    Node& panel = add_screen(scene, "event" + std::to_string(n), {-2000, -1000.0F * static_cast<float>(n)},
                             sprites.events[static_cast<std::size_t>(n)]);
    w.fade_event.push_back(&panel);
    for (const EventTarget& t : picture_events()) {
      if (t.event == n) add_next_cue(add_tap_button(scene, panel, t.target), kScreenCueAt);
    }
    for (const EventButtons& e : event_buttons()) {
      if (e.event != n) continue;
      Nodes& labels = *event_labels(w, n);
      // Title and body take [0] and [1] here, which moves this panel's two choices to [2] and [3].
      if (n == 9) {
        labels.push_back(&add_title(panel));
        labels.push_back(&add_label(panel, "body", {0, 40}, {1040, 380}, 24));
      }
      const Vec2 size = e.buttons.size() == 3 ? kWideChoiceSize : kChoiceSize;
      for (const ChoiceButton& c : e.buttons) {
        Node& b = add_labelled_button(scene, panel, c.handler, c.at, size,
                                      n == 1 ? sprites.revival_button : sprites.choice_button, 24);
        labels.push_back(&b);
        if (n != 1) continue;
        // Locked by the ad's cool-down from the start.
        b.set_enabled(false);
        // The same node is in text_event1 for its label and in button_event1 for its enabled
        // state.
        w.button_event1.push_back(&b);
      }
    }
  }
}

void build_maps(engine::Scene& scene, const PrologueSprites& sprites, prologue::IntroWiring& w) {
  // One row per map; the columns match kPointAt: top, left, right. The labels are stored in that
  // order too.
  constexpr std::string_view kPoints[2][3] = {{"Intro7", "Insert0", "Intro5"},
                                              {"Intro22", "Intro23", "Event3"}};
  constexpr Vec2 kPointAt[] = {{0, 160}, {-330, -40}, {330, -40}};
  for (int m = 0; m < 2; ++m) {
    Node& map = add_screen(scene, "map" + std::to_string(m), {-6000, -1000.0F * static_cast<float>(m)},
                           sprites.maps[static_cast<std::size_t>(m)]);
    w.fade_map.push_back(&map);
    // Placed without a picture; the portrait's name travels separately in `varo`.
    Node& portrait = add(map, "portrait", {-500, -200}, {180, 240});
    (m == 0 ? w.character_map0 : w.character_map1).push_back(&portrait);
    Nodes& labels = m == 0 ? w.text_map0 : w.text_map1;
    for (std::size_t i = 0; i < 3; ++i) {
      labels.push_back(
          &add_labelled_button(scene, map, kPoints[m][i], kPointAt[i], {340, 80}, sprites.map_point, 24));
    }
    add_bound_button(scene, map, "Action0", {550, 275}, {90, 90}, sprites.settings_button);
  }
  w.varo = {sprites.hero_portrait};
}

Node& add_body(Node& panel) { return add_label(panel, "body", {0, 50}, {1040, 360}, 24); }

// All five panels are made first, so fade_action is in panel order whatever the later blocks do.
// Those blocks then fill each panel, and the order of their push_back calls fixes the label
// indices.
void build_notices(engine::Scene& scene, const PrologueSprites& sprites, prologue::IntroWiring& w) {
  std::vector<Node*> panels;
  for (int n = 0; n < 5; ++n) {
    Node& panel = add_screen(scene, "action" + std::to_string(n), {-8000, -1000.0F * static_cast<float>(n)},
                             sprites.notices[static_cast<std::size_t>(n)]);
    w.fade_action.push_back(&panel);
    panels.push_back(&panel);
  }

  // The settings: title, the four languages, the way back and the two links.
  Node& settings = *panels[0];
  w.text_action0.push_back(&add_title(settings));
  for (std::size_t i = 0; i < ui::kLanguages.size(); ++i) {
    const ui::Language& language = ui::kLanguages[i];
    // Gives x = -450, -150, 150 and 450; buttons 260 wide leave gaps of 40. The stored buttons
    // follow the order of ui::kLanguages.
    const float x = -450 + 300 * static_cast<float>(i);
    Node& b = add_labelled_button(scene, settings, "Setting_" + std::string(language.code), {x, 90},
                                  {260, 90}, sprites.language_button[0], 26);
    b.set_text(language.name);
    w.imagebutton_setting.push_back(&b);
  }
  w.spritebutton_setting = sprites.language_button;
  add_bound_button(scene, settings, "OpenSite", {-200, -100}, {280, 80}, sprites.site_button);
  add_bound_button(scene, settings, "OpenPage", {200, -100}, {280, 80}, sprites.page_button);
  add_bound_button(scene, settings, "Setting_back", {0, -260}, {280, 80}, sprites.back_button);

  // The reward offer: its accept button shows the ad, once the ad's cool-down lets it.
  Node& offer = *panels[1];
  // The list ends up as [0] title, [1] body, [2] accept, [3] the button that goes on to panel 74.
  // The accept button is also in button_action1.
  w.text_action1.push_back(&add_title(offer));
  w.text_action1.push_back(&add_body(offer));
  Node& accept =
      add_labelled_button(scene, offer, "ShowAd", {-220, -260}, kNoticeButtonSize, sprites.choice_button);
  accept.set_enabled(false);
  w.button_action1.push_back(&accept);
  w.text_action1.push_back(&accept);
  w.text_action1.push_back(
      &add_labelled_button(scene, offer, "Intro74", {220, -260}, kNoticeButtonSize, sprites.choice_button));

  // Notices 2 and 3 are built alike: [0] title, [1] body, [2] the button to panel 74.
  for (int n : {2, 3}) {
    Nodes& labels = n == 2 ? w.text_action2 : w.text_action3;
    labels.push_back(&add_title(*panels[static_cast<std::size_t>(n)]));
    labels.push_back(&add_body(*panels[static_cast<std::size_t>(n)]));
    labels.push_back(&add_labelled_button(scene, *panels[static_cast<std::size_t>(n)], "Intro74", {0, -260},
                                          kNoticeButtonSize, sprites.choice_button));
  }

  // The status window: the hero's name, five captions, the coins.
  Node& status = *panels[4];
  // Indices here: [0] title, [1] to [5] the captions from top to bottom, [6] the coins, which
  // stand level with the first caption.
  w.text_action4.push_back(&add_title(status));
  for (int i = 0; i < 5; ++i) {
    w.text_action4.push_back(&add_label(status, "caption" + std::to_string(i),
                                        {-160, 160 - 80 * static_cast<float>(i)}, {300, 50}, 28,
                                        engine::Align::left));
  }
  w.text_action4.push_back(&add_label(status, "coins", {160, 160}, {240, 50}, 28, engine::Align::right));
  add_bound_button(scene, status, "Intro75", {0, -270}, {280, 80}, sprites.next_button);
}

// Takes the whole PrologueScreens because it fills both wirings: the screen itself and the close
// button's label go to Intro, the rest to Fight.
void build_fight(engine::Scene& scene, const PrologueSprites& sprites, PrologueScreens& out) {
  prologue::FightWiring& f = out.fight;
  Node& screen = add_screen(scene, "fight", kFightScreen, sprites.fight_screen);
  out.intro.fade_fight.push_back(&screen);
  f.anim.push_back(&add(screen, "fight_anim", {0, 0}, {0, 0}));
  for (std::size_t n = 0; n < 2; ++n) {
    // One name serves as node name, as the Fight routine a press calls, and as the target of the
    // clips' tracks.
    const std::string start = "Enemy" + std::to_string(n) + "_start";
    // Both enemies share one spot, and both start inactive and disabled.
    Node& enemy = add(screen, start, {0, 70}, {340, 340});
    enemy.set_picture(sprites.enemies[n]);
    scene.bind(enemy, "Fight." + start);
    enemy.set_enabled(false);
    // Its recoil shows that a strike is under way; dimmed as well, every frame of it would cost a
    // colour-modulated blend of the whole figure.
    enemy.set_dims_when_disabled(false);
    enemy.set_active(false);
    f.object_enemy.push_back(&enemy);
    Node& bar = add(enemy, "enemy_health", {0, 195}, {320, 22});
    mark_bar(bar, BarKind::health);
    f.slider_enemy.push_back(&bar);
    // Offsets count from the enemy's centre, so this mark stands at (230, 180) on the screen and
    // moves with the enemy. It has no picture yet; the choices are passed in sprite_atk.
    f.image_atk.push_back(&add(enemy, "strike", {230, 110}, {140, 70}));
  }
  const char* kBars[] = {"hero_health", "hero_mana", "hero_exp"};
  constexpr BarKind kKinds[] = {BarKind::health, BarKind::mana, BarKind::exp};
  Nodes* bars[] = {&f.sliderH_character, &f.sliderM_character, &f.sliderE_character};
  for (std::size_t i = 0; i < 3; ++i) {
    // Right of the view's edge by the width of its icon.
    Node& bar = add(screen, kBars[i], {-370, -230 - 36 * static_cast<float>(i)}, {400, 24});
    mark_bar(bar, kKinds[i]);
    bars[i]->push_back(&bar);
  }
  f.image_dmg.push_back(&add(screen, "enemy_strike", {-400, -160}, {140, 70}));
  Node& close =
      add_labelled_button(scene, screen, "Intro76", {400, -260}, {300, 90}, sprites.close_button, 28);
  // Hidden at first; the events at the end of clip Enemy1_win call Fight's Close_active and
  // Close_true, while the press itself goes to Intro.
  close.set_active(false);
  f.object_close.push_back(&close);
  out.intro.text_fight0.push_back(&close);
  f.sprite_atk = sprites.strike;
  f.sprite_dmg = sprites.enemy_strike;
}

}  // namespace

// The sprite names last only for this call, so the lists the controllers need later are copied
// into the wiring.
PrologueScreens build_prologue_screens(engine::Scene& scene) {
  const PrologueSprites sprites = prologue_sprites();
  PrologueScreens out;
  build_language_screen(scene, sprites);
  build_story_panels(scene, sprites, out.intro);
  build_pages(scene, sprites, out.intro);
  build_events(scene, sprites, out.intro);
  build_maps(scene, sprites, out.intro);
  build_notices(scene, sprites, out.intro);
  build_fight(scene, sprites, out);
  add_prologue_clips(scene);
  // Before any screen routine runs, the language screen is in view.
  scene.camera = kLanguageScreen;
  return out;
}

}  // namespace wq::scenes
