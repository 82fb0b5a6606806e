/*
 * Builds the nodes of the first chapter: full-screen pages, story panels and event panels spread
 * over the canvas, with buttons bound to handlers by name. The builders also store pointers to
 * their nodes in the wiring that build_chapter1_screens returns, where a node's place in a list
 * tells which label or button it is. The order of building matters: the pictures fill the wiring
 * first, and the reward and end windows are children of story panels 13 and 21, which have to
 * exist by then.
 */
#include "scenes/chapter1_layout.h"

#include <algorithm>
#include <span>
#include <string>

#include "scenes/bar_marks.h"
#include "scenes/cue_marks.h"
#include "scenes/dialogue_layout.h"
#include "scenes/layout_parts.h"
#include "story/chapter1/lines.h"

namespace wq::scenes {
namespace {

using engine::Node;
using engine::Scene;
using engine::Vec2;
namespace ch1 = story::chapter1;

constexpr Vec2 kScreenSize{engine::kViewWidth, engine::kViewHeight};
// Rows of panels start here and go down 1000 units at a time, so story panel 3 lies at y -13000;
// events use the same heights at x -2000.
constexpr float kRowY = -10000;

// The successor of each page: the next page, or the screen a run of pages leads to.
constexpr const char* kPageLeadsTo[ch1::kPages] = {
    "Insert1", "Story0",   "Story1",   "Insert4",  "Insert5",  "Story2",   "Insert7",  "Event0",
    "Insert9", "Event2",   "Insert11", "Insert12", "Insert13", "Story5",   "Insert15", "Insert16",
    "Story6",  "Insert18", "Insert19", "Insert20", "Story8",   "Insert22", "Story9",   "Insert24",
    "Event3",  "Story10",  "Story11",  "Story12",  "Insert29", "Insert30", "Story13",  "Story14",
    "Story15", "Story16",  "Story17",  "Story18",  "Insert37", "Story19",
};

// Choice buttons: where each leads.
constexpr const char* kEvent0Choices[] = {"Story3", "Event1", "Event1"};
// The first two lead to panel 4, where the hero dies; the third goes on with the story.
constexpr const char* kEvent3Choices[] = {"Event4", "Event4", "Story10"};
// The panels where the hero dies, each with one revival button.
constexpr int kDeathPanels[] = {1, 4, 6};

constexpr Vec2 kChoiceSize{520, 64};
constexpr float kFirstChoiceY = -110;
// Negative because y grows upward: three choices stand at -110, -190 and -270.
constexpr float kChoiceStep = -80;

// The stat panel's rows: strength, agility, intellect, stamina, free points.
constexpr float kStatRowY[] = {200, 130, 60, -10, -90};
constexpr float kStatCaptionX = -200;
constexpr float kStatValueX = 90;
constexpr float kRaiseX = 190;
constexpr const char* kRaiseNames[] = {"Handler_power", "Handler_agility", "Handler_intellect",
                                       "Handler_stamina"};
constexpr Vec2 kResetAt{190, -90};
constexpr Vec2 kAcceptAt{0, -220};
constexpr engine::Color kShade{0, 0, 0, 170};

// Joins an object and its handler in the form bind takes, so Chapter1 and Story0 give
// Chapter1.Story0.
std::string qualified(const char* owner, std::string_view handler) {
  return std::string(owner) + "." + std::string(handler);
}

Node& add_screen(Scene& scene, std::string name, Vec2 at, const std::string& picture) {
  Node& screen = add(scene.canvas(), std::move(name), at, kScreenSize);
  screen.set_picture(picture);
  return screen;
}

// A tap anywhere on the screen; added before the screen's other buttons, so they all lie above it.
Node& add_tap(Scene& scene, Node& screen, const std::string& handler) {
  Node& tap = add(screen, handler, {0, 0}, kScreenSize);
  tap.button.emplace();
  scene.bind(tap, qualified("Chapter1", handler));
  return tap;
}

// A button with its caption; the caption's text is the controller's.
Node& add_captioned(Node& parent, std::string name, Vec2 at, Vec2 size, const std::string& picture,
                    Node** caption, int font_size = 24) {
  Node& button = add_button(parent, std::move(name), at, size, picture);
  // The label is a child of the button and has its full size. A null caption means the caller has
  // no use for the label afterwards.
  Node& label = add_label(button, "label", {0, 0}, size, font_size);
  if (caption != nullptr) *caption = &label;
  return button;
}

void build_pages(Scene& scene, const Chapter1Sprites& sprites, ch1::Chapter1Wiring& w) {
  for (int n = 0; n < ch1::kPages; ++n) {
    Node& page = add_screen(scene, "ch1_page_" + std::to_string(n), ch1::page_position(n),
                            sprites.pages[static_cast<std::size_t>(n)]);
    // A page's tap names the next screen, so page 0 calls Insert1, whereas a story panel's tap
    // names the panel itself.
    add_next_cue(add_tap(scene, page, kPageLeadsTo[n]), kScreenCueAt);
    // Pushed in page order, so the index in this list is the page number.
    w.fade_insert.push_back(&page);
  }
}

void build_story_panels(Scene& scene, const Chapter1Sprites& sprites, Chapter1Screens& out) {
  ch1::Chapter1Wiring& w = out.chapter;
  for (int n = 0; n < ch1::kStoryPanels; ++n) {
    const Vec2 at{0, kRowY - 1000.0F * static_cast<float>(n)};
    Node& panel =
        add_screen(scene, "ch1_story_" + std::to_string(n), at, sprites.panels[static_cast<std::size_t>(n)]);
    add(panel, "dialog_box", kDialogue.box_at, kDialogue.box_size).set_picture(sprites.dialog_box);
    const DialogueLabels labels = add_dialogue_labels(panel, "name", "dialog");
    w.nameStory.push_back(&labels.name);
    w.dialogStory.push_back(&labels.line);
    // After the box, so that its cue is drawn on it.
    Node& tap = add_tap(scene, panel, "Story" + std::to_string(n));
    add_next_cue(tap, kDialogue.cue_at);
    w.fade_story.push_back(&panel);
    // These two taps are also handed to the windows that open over their panels, the reward on 13
    // and the exit on 21.
    if (n == 13) out.reward.next = &tap;
    if (n == 21) out.exit.next = &tap;
  }
}

void add_choices(Scene& scene, Node& panel, const Chapter1Sprites& sprites,
                 std::span<const char* const> leads, std::span<Node*> captions) {
  // Each lead takes the caption place of the same index, so captions must be at least as long as
  // leads.
  for (std::size_t i = 0; i < leads.size(); ++i) {
    const Vec2 at{0, kFirstChoiceY + kChoiceStep * static_cast<float>(i)};
    Node& choice = add_captioned(panel, leads[i], at, kChoiceSize, sprites.choice_button, &captions[i]);
    scene.bind(choice, qualified("Chapter1", leads[i]));
  }
}

void build_stat_panel(Scene& scene, Node& panel, const Chapter1Sprites& sprites, ch1::Chapter1Wiring& w) {
  for (std::size_t row = 0; row < 5; ++row) {
    const float y = kStatRowY[row];
    // text_event5 keeps the values in 0 to 4, the captions in 5 to 9 and the accept button's
    // caption in 10: for row 2 the value is at 2 and the caption at 7.
    w.text_event5[5 + row] = &add_label(panel, "caption_" + std::to_string(row), {kStatCaptionX, y},
                                        {300, 50}, 26, engine::Align::left);
    w.text_event5[row] = &add_label(panel, "value_" + std::to_string(row), {kStatValueX, y}, {100, 50}, 28);
    // Row 4 shows the free points, which have no raise button, and so leaves place 4 of
    // button_event5 to the reset button.
    if (row < 4) {
      Node& raise =
          add_button(panel, kRaiseNames[row], {kRaiseX, y}, {56, 56}, sprites.pictures.sprite_stats[1]);
      scene.bind(raise, qualified("Chapter1", kRaiseNames[row]));
      w.button_event5[row] = &raise;
    }
  }
  // Shifted 90 right of its constant to x 280, clear of the raise buttons at 190 and level with
  // the free points.
  Node& reset =
      add_button(panel, "Handler_reset", {kResetAt.x + 90, kResetAt.y}, {56, 56}, sprites.reset_button);
  scene.bind(reset, "Chapter1.Handler_reset");
  w.button_event5[4] = &reset;
  Node& accept = add_captioned(panel, "Handler_event5", kAcceptAt, {300, 64},
                               sprites.pictures.sprite_button[0], &w.text_event5[10]);
  scene.bind(accept, "Chapter1.Handler_event5");
  w.button_event5[5] = &accept;
}

void build_tap_panel(Scene& scene, Node& panel, const Chapter1Sprites& sprites, ch1::ClickerWiring& c) {
  // Beside the golem, so the count never covers its head.
  c.text_click = &add_label(panel, "text_click", {-430, 230}, {340, 120}, 40);
  // Under the count, emptying as the panel's clip runs the window out.
  Node& timer = add(panel, "tap_time", {-410, 150}, {280, 22});
  // The bar's size has to be set by now, since mark_bar works from it: at 280 by 22 the icon gets
  // a side of 30.8 (22 times 1.4) and stands at x -159.4 from the bar's centre.
  mark_bar(timer, BarKind::time);
  c.timer = &timer;
  c.window = &panel;
  Node& core = add_button(panel, "Clicker", {0, 20}, {300, 300}, sprites.golem_core);
  scene.bind(core, "Ch1_Clicker.Clicker");
  c.button_click = &core;
  Node& skip = add_button(panel, "Handler_event7", {0, -270}, {300, 64}, sprites.continue_button);
  scene.bind(skip, "Chapter1.Handler_event7");
  // Its only caption is the cue that it leads on.
  add_centred_cue(skip);
  c.skip = &skip;
}

void build_events(Scene& scene, const Chapter1Sprites& sprites, Chapter1Screens& out) {
  ch1::Chapter1Wiring& w = out.chapter;
  // Counts the death panels met so far, which packs panels 1, 4 and 6 into places 0, 1 and 2.
  std::size_t revival = 0;
  for (int n = 0; n < ch1::kEvents; ++n) {
    const Vec2 at{-2000, kRowY - 1000.0F * static_cast<float>(n)};
    Node& panel =
        add_screen(scene, "ch1_event_" + std::to_string(n), at, sprites.events[static_cast<std::size_t>(n)]);
    w.fade_event.push_back(&panel);
    switch (n) {
      case 0:
        add_choices(scene, panel, sprites, kEvent0Choices, w.text_event0);
        break;
      case 2: {
        constexpr const char* kLeads[] = {"Story4"};
        add_choices(scene, panel, sprites, kLeads, w.text_event2);
        break;
      }
      case 3:
        add_choices(scene, panel, sprites, kEvent3Choices, w.text_event3);
        break;
      case 5:
        build_stat_panel(scene, panel, sprites, w);
        break;
      case 7:
        build_tap_panel(scene, panel, sprites, out.clicker);
        break;
      default:
        break;
    }
    if (std::find(std::begin(kDeathPanels), std::end(kDeathPanels), n) != std::end(kDeathPanels)) {
      Node& revive = add_captioned(panel, "Handler_ad", {0, -250}, kChoiceSize, sprites.revive_button,
                                   &out.text_chapter1[revival]);
      scene.bind(revive, "Chapter1.Handler_ad");
      // The count moves on last, so the caption and the button of one panel share an index.
      out.button_chapter1[revival++] = &revive;
    }
  }
}

// Dims the panel under a window, its line included.
void add_shade(Node& overlay) {
  // Has to be added before the window's other parts, or it would dim them too.
  Node& shade = add(overlay, "shade", {0, 0}, kScreenSize);
  shade.set_picture("");
  shade.set_tint(kShade);
}

// Over the panel of the boss's fall: the System's message and the two reward slots.
void build_reward_overlay(Scene& scene, const Chapter1Sprites& sprites, Chapter1Screens& out) {
  ch1::Chapter1Wiring& w = out.chapter;
  // Belongs to panel 13 as its child and starts inactive; the Story13_reward clip calls
  // Reward_true at its very start.
  Node& overlay = add(*w.fade_story[13], "reward", {0, 0}, kScreenSize);
  overlay.set_active(false);
  out.reward.window = &overlay;
  add_shade(overlay);
  add(overlay, "window", {0, 0}, {600, 520}).set_picture(sprites.reward_window);
  w.text_reward[0] = &add_label(overlay, "title", {0, 215}, {500, 50}, 32);
  Node& message = add_label(overlay, "message", {0, 110}, {520, 130}, 24);
  message.set_text_valign(engine::VAlign::top);
  w.text_reward[1] = &message;
  for (std::size_t i = 0; i < 2; ++i) {
    // Slots 70 wide centred at -60 and 60 leave a gap of 50 between them.
    const Vec2 at{i == 0 ? -60.0F : 60.0F, -40};
    w.object_loot[i] = &add(overlay, "loot_" + std::to_string(i), at, {70, 70});
    // Drawn above the slot made in the holder, and takes no presses.
    add(overlay, "loot_icon_" + std::to_string(i), at, {56, 56}).set_picture(sprites.pictures.sprite_loot[i]);
  }
  Node& leave =
      add_captioned(overlay, "Reward_false", {0, -190}, {360, 64}, sprites.window_button, &w.text_reward[2]);
  scene.bind(leave, "Ch1_Reward.Reward_false");
  // A second handler on the same button: one press has to reach both the reward and the chapter,
  // which goes on to page 31.
  scene.bind(leave, "Chapter1.Insert31");
}

// Over the last panel: the System's notice of the sequel, the site button and the exit.
void build_end_screen(Scene& scene, const Chapter1Sprites& sprites, Chapter1Screens& out) {
  ch1::Chapter1Wiring& w = out.chapter;
  Node& overlay = add(*w.fade_story[21], "exit", {0, 0}, kScreenSize);
  overlay.set_active(false);
  out.exit.window = &overlay;
  add_shade(overlay);
  add(overlay, "window", {0, 0}, {680, 540}).set_picture(sprites.end_window);
  w.text_exit[0] = &add_label(overlay, "title", {0, 225}, {560, 50}, 32);
  Node& message = add_label(overlay, "message", {0, 60}, {600, 250}, 24);
  message.set_text_valign(engine::VAlign::top);
  w.text_exit[1] = &message;
  Node& site =
      add_captioned(overlay, "Handler_site", {-160, -200}, {280, 64}, sprites.window_button, &w.text_exit[2]);
  scene.bind(site, "Chapter1.Handler_site");
  Node& leave =
      add_captioned(overlay, "Exit_false", {160, -200}, {280, 64}, sprites.window_button, &w.text_exit[3]);
  scene.bind(leave, "Ch1_Exit.Exit_false");
  // Of the two buttons, just the leaving one is kept in the wiring; the site button hands over its
  // caption alone.
  w.button_exit[0] = &leave;
}

}  // namespace

Chapter1Screens build_chapter1_screens(Scene& scene, inventory::Bag* inventory) {
  const Chapter1Sprites sprites = chapter1_sprites();
  Chapter1Screens out;
  // Replaces the whole wiring, so it must come before the bag is set and before the builders add
  // their nodes.
  out.chapter = sprites.pictures;
  out.chapter.script = inventory;
  build_pages(scene, sprites, out.chapter);
  build_story_panels(scene, sprites, out);
  build_events(scene, sprites, out);
  build_reward_overlay(scene, sprites, out);
  build_end_screen(scene, sprites, out);
  // In front of whatever the camera shows.
  out.chapter.canvas_reward[0] = &scene.overlay();
  add_chapter1_clips(scene);
  return out;
}

}  // namespace wq::scenes
