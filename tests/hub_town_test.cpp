/*
 * Drives the town hub through its named routines and its buttons, then checks what the player
 * would see and what the save holds. A screen is identified by where the camera ends up, because
 * the screens lie side by side at fixed coordinates. Most tests build a HubGame from a prepared
 * save, call a routine or handler by name, and read labels, pictures and clips back through
 * wiring(). The dialogue step in `next` is shared between places, so several tests check that it
 * returns to 0. One test follows the same route through a script and reads JSON lines, and the
 * last one examines the buttons of each listed screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/view.h"
#include "hub/chapter_one.h"
#include "hub_fixture.h"
#include "scripted_play.h"

namespace wq::hub {
namespace {

using engine::Vec2;
using testing::english;
using testing::HubGame;

TEST(HubScreens, EachRoutineMovesTheCameraToItsScreenAndPlaysItsClip) {
  HubGame hub(english());
  const Wiring& w = hub.game().wiring();
  const struct {
    const char* routine;
    Vec2 camera;
    engine::Node* fade;
  } cases[] = {
      {"Action0", {-4000, 0}, w.fade_action[0]},         {"Action1", {-4000, -1000}, w.fade_action[1]},
      {"Action2", {-4000, -2000}, w.fade_action[2]},     {"Action3", {-4000, -3000}, w.fade_action[3]},
      {"Action4", {-4000, -4000}, w.fade_action[4]},     {"Action5", {-4000, -5000}, w.fade_action[5]},
      {"Action7", {-4000, -7000}, w.fade_action[7]},     {"Action8", {-4000, -8000}, w.fade_action[8]},
      {"Action9", {-4000, -9000}, w.fade_action[9]},     {"Dung0", {2000, 0}, w.fade_dung[0]},
      {"Dung1", {2000, -1000}, w.fade_dung[1]},          {"Map0", {0, 0}, w.fade_map[0]},
      {"Location1", {-2000, -1000}, w.fade_location[1]}, {"Location2", {-2000, -2000}, w.fade_location[2]},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.routine);
    // One game serves all the rows. Location1 leaves `next` at 1, and a place called with 1 treats
    // it as the tap after its line, so without this reset the Location2 row could end on the map.
    hub.game().next = 0;
    ASSERT_TRUE(hub.call(c.routine));
    EXPECT_EQ(hub.camera(), c.camera);
    ASSERT_NE(c.fade, nullptr);
    // The clip carries the routine's own name, so the table needs no separate column for it.
    EXPECT_EQ(HubGame::last_clip(c.fade), c.routine);
    // Each screen's fade object is the screen itself, so it lies where the camera looks.
    EXPECT_EQ(c.fade->world_position(), c.camera);
  }
  // The status screen plays no clip.
  const std::size_t clips = w.fade_map[0]->clip_log.size();
  hub.call("Invent");
  EXPECT_EQ(hub.camera(), (Vec2{-6000, 0}));
  // The log's length is compared, not its last name: playing "Map0" again would leave that name
  // unchanged and go unnoticed.
  EXPECT_EQ(w.fade_map[0]->clip_log.size(), clips);
}

// No routine is called here, so building the game must by itself place the camera, fill the labels
// and play the map's clip. With the language "none" the five labels stay empty, yet the clip still
// plays.
TEST(HubScreens, SceneTwoOpensOnTheMapWithItsPlacesInTheLanguage) {
  const struct {
    const char* lang;
    std::vector<std::string> places;
  } cases[] = {
      {"rus", {"Дом", "Парк", "Стройка", "Портал", "Город"}},
      {"eng", {"Home", "Park", "Construction", "Portal", "City"}},
      {"portu", {"Casa", "O Parque", "Construção", "Portal", "City"}},
      {"spa", {"Casa", "Parque", "Construcción", "Portal", "Urbe"}},
      {"none", {"", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    state::Save save;
    save.lang = c.lang;
    HubGame hub(save);
    EXPECT_EQ(hub.camera(), (Vec2{0, 0}));
    std::vector<std::string> shown;
    for (engine::Node* label : hub.game().wiring().text_map0) shown.push_back(HubGame::text(label));
    // Comparing whole vectors fixes the number of labels and their order as well as their words.
    EXPECT_EQ(shown, c.places);
    EXPECT_EQ(HubGame::last_clip(hub.game().wiring().fade_map[0]), "Map0");
  }
}

// Portal doors compare `portal` with their own number: 0 at Handler_portal0 opens the prompt,
// while 1 or 2 gives the idle line. Handler_dung uses `portal` to pick the dungeon and then asks
// for half of the full health, rounded down. With 250 the limit is 125, so 124 is refused; with
// 251 it is still 125, though the exact half is 125.5. Portal values 2 and -1 have no dungeon and
// leave the camera on the map.
TEST(HubRouting, PortalsAndTheDungeonDoorFollowProgressAndHealth) {
  const struct {
    int32_t portal;
    int32_t cur_health;
    int32_t stat_health;
    const char* handler;
    Vec2 camera;
    const char* enemy;
    const char* line;  // what the shown location's dialogue says, if one is shown
  } cases[] = {
      {0, 250, 250, "Handler_portal0", {-4000, -7000}, "none", nullptr},
      {1, 250, 250, "Handler_portal0", {-2000, -1000}, "none", "(I have nothing to do here...)"},
      {2, 250, 250, "Handler_portal0", {-2000, -1000}, "none", "(I have nothing to do here...)"},
      {0, 250, 250, "Handler_portal1", {-2000, -2000}, "none", "(I have nothing to do here...)"},
      {1, 250, 250, "Handler_portal1", {-4000, -8000}, "none", nullptr},
      {2, 250, 250, "Handler_portal1", {-2000, -2000}, "none", "(I have nothing to do here...)"},
      {0, 124, 250, "Handler_dung", {-2000, -3000}, "none", "(My health is too low to go to the dungeon.)"},
      {0, 125, 250, "Handler_dung", {2000, 0}, "goblin0", nullptr},
      {0, 125, 251, "Handler_dung", {2000, 0}, "goblin0", nullptr},
      {1, 124, 250, "Handler_dung", {-2000, -4000}, "none", "(My health is too low to go to the dungeon.)"},
      {1, 125, 250, "Handler_dung", {2000, -1000}, "chitin0", nullptr},
      {2, 250, 250, "Handler_dung", {0, 0}, "none", nullptr},
      {-1, 250, 250, "Handler_dung", {0, 0}, "none", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.handler) + " portal " + std::to_string(c.portal) + " health " +
                 std::to_string(c.cur_health) + "/" + std::to_string(c.stat_health));
    state::Save save = english();
    save.portal = c.portal;
    save.curHealth = c.cur_health;
    save.stat_health = c.stat_health;
    HubGame hub(save);
    hub.frames(1);  // the inventory derives `health`
    hub.call(c.handler);
    EXPECT_EQ(hub.camera(), c.camera);
    // The enemy is set on the way into a dungeon and nowhere else in this table, so "none" shows
    // that a refusal or a prompt has not begun a fight.
    EXPECT_EQ(hub.load().enemy, c.enemy);
    if (c.line != nullptr) {
      EXPECT_EQ(HubGame::text(hub.game().textDialog()), c.line);
      EXPECT_EQ(HubGame::text(hub.game().nameCharacter()), "Varo Teo-Rann");
    }
  }
}

TEST(HubRouting, AnIdleLineReturnsToTheMapOnTheNextTap) {
  HubGame hub(english());
  hub.call("Location1");
  // The first call shows the line and moves `next` to 1. The second call finds that 1, puts it
  // back to 0 and returns to the map.
  EXPECT_EQ(hub.game().next, 1);
  hub.call("Location1");
  EXPECT_EQ(hub.game().next, 0);
  EXPECT_EQ(hub.camera(), (Vec2{0, 0}));

  // A step this place does not have moves the camera and does nothing else.
  hub.game().next = 5;
  // The label is read before the call, so the comparison further down proves that step 5 writes no
  // text, whatever the label held.
  const std::string before = HubGame::text(hub.game().wiring().dialogLocation[2]);
  hub.call("Location2");
  EXPECT_EQ(hub.camera(), (Vec2{-2000, -2000}));
  EXPECT_EQ(hub.game().next, 5);
  EXPECT_EQ(HubGame::text(hub.game().wiring().dialogLocation[2]), before);
}

// An outfit is looked up at three separate moments: when the map is shown, when the portal prompt
// opens and when the dungeon is entered. Each picture is therefore read right after the step that
// sets it.
TEST(HubRouting, TheOutfitChoosesTheHerosPictures) {
  const struct {
    const char* suit;
    const char* map;
    const char* dungeon;
    const char* prompt;
  } cases[] = {
      {"none", "town_varo_speaking", "town_varo_dungeon", "town_varo_speaking"},
      {"black", "town_varo_black_speaking", "town_varo_black_dungeon", "town_varo_black_speaking"},
      // Another outfit changes no picture, but the way into the dungeon still opens.
      {"red", "<none>", "<none>", "<none>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.suit);
    state::Save save = english();
    save.suit = c.suit;
    HubGame hub(save);
    const Wiring& w = hub.game().wiring();
    EXPECT_EQ(HubGame::picture(w.character_map[0]), c.map);
    hub.call("Handler_portal0");
    EXPECT_EQ(HubGame::picture(w.character_action7[0]), c.prompt);
    EXPECT_EQ(HubGame::text(w.text_action7[0]), "Enter the dungeon");
    hub.call("Handler_dung");
    EXPECT_EQ(HubGame::picture(w.character_dung0[0]), c.dungeon);
    // Checked for "red" too, so an outfit without pictures must not stop the handler before it
    // sets the enemy.
    EXPECT_EQ(hub.load().enemy, "goblin0");
  }
}

// The two markers are never on together in these rows: both are off below step 2, the first is on
// at 2, and from 3 the second takes over.
TEST(HubRouting, MapMarkersFollowTheMainQuest) {
  const struct {
    int32_t quest_varo;
    bool gate;
    bool home;
  } cases[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, false, true}, {4, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quest_varo);
    state::Save save = english();
    save.quest_varo = c.quest_varo;
    HubGame hub(save);
    EXPECT_EQ(hub.game().wiring().object_map0[0]->active(), c.gate);
    EXPECT_EQ(hub.game().wiring().object_map0[1]->active(), c.home);
  }
  // A negative step leaves them as they are.
  state::Save save = english();
  // Starting at step 2 turns the first marker on, so there is something to lose. The step is then
  // changed in the running game's state and the map shown again; had -1 been handled like 0, the
  // marker would go out.
  save.quest_varo = 2;
  HubGame hub(save);
  hub.load().quest_varo = -1;
  hub.call("Map0");
  EXPECT_TRUE(hub.game().wiring().object_map0[0]->active());
}

// Counts how often the hub hands over to chapter one, so a row can tell one start from none or
// from two.
struct RecordingChapterOne final : ChapterOne {
  void Handler_start() override { ++starts; }
  int starts = 0;
};

// Below step 2 the key is still in the bag: the hero says so, and a tap or the back button leads out.
TEST(HubRouting, TheGateEntersChapterOneOnceTheKeyIsUsed) {
  const struct {
    int32_t quest_varo;
    int starts;
    const char* way_out;
  } cases[] = {{-1, 0, "Location5"}, {0, 0, "Location5"}, {1, 0, "Map0"}, {2, 1, nullptr}, {4, 1, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quest_varo);
    state::Save save = english();
    save.quest_varo = c.quest_varo;
    HubGame hub(save);
    RecordingChapterOne chapter;
    // The chapter has to be attached before Handler_chapter1 runs, since that handler is what
    // calls Handler_start on it.
    hub.game().set_ch1(&chapter);
    hub.call("Action2");
    hub.call("Handler_chapter1");
    EXPECT_EQ(chapter.starts, c.starts);
    // Rows without a way out are those where the chapter starts, so there is no refusal screen to
    // examine.
    if (c.way_out == nullptr) continue;
    const Wiring& w = hub.game().wiring();
    EXPECT_EQ(hub.camera(), (Vec2{-2000, -5000}));
    EXPECT_EQ(HubGame::text(w.nameLocation[5]), "Varo Teo-Rann");
    EXPECT_EQ(HubGame::text(w.dialogLocation[5]),
              "(First I have to use the key from the first dungeon. It is in my inventory.)");
    EXPECT_EQ(HubGame::picture(w.character_location5[0]), "town_varo_speaking");
    EXPECT_EQ(HubGame::last_clip(w.fade_location[5]), "Location5");
    hub.frames(1);
    // The rows cover both exits of the refusal screen. Steps -1 and 0 press "location5/Location5",
    // the tap that moves the talk on, and step 1 presses "location5/Map0", the back button. Both
    // must land on the map with `next` at 0 and the quest step untouched.
    ASSERT_TRUE(hub.press(hub.scene().canvas().find_path(std::string("location5/") + c.way_out)));
    EXPECT_EQ(hub.camera(), (Vec2{0, 0}));
    EXPECT_EQ(hub.game().next, 0);
    EXPECT_EQ(hub.load().quest_varo, c.quest_varo);
  }
}

// Leaving a place by its back button ends its talk: the next place, whichever, starts at its first line.
TEST(HubRouting, ABackButtonEndsThePlacesTalk) {
  const char* kWelcome = "Varo! You're finally home. I was up all night waiting.";
  const char* kIdle = "(I have nothing to do here...)";
  const struct {
    int32_t quest_varo;
    int32_t cur_health;
    std::vector<const char*> before;  // the place and its taps before the back button
    std::vector<const char*> after;
    const char* line;
  } cases[] = {
      {0, 250, {"Handler_portal1"}, {"Location0"}, kWelcome},
      {2, 250, {"Handler_portal0"}, {"Handler_portal1"}, kIdle},
      {0, 250, {"Location0", "Location0", "Location0"}, {"Location0"}, kWelcome},
      {0,
       100,
       {"Location0", "Location0", "Location0", "Location0", "Location0"},
       {"Handler_portal0", "Handler_dung"},
       "(My health is too low to go to the dungeon.)"},
      {1, 250, {"Location0", "Location0", "Location0", "Location0"}, {"Handler_portal0"}, kIdle},
  };
  // Each row leaves a talk part way and then opens a place. In the third row three calls of
  // Location0 are cut off by the back button, and the next call must show the welcome again, not
  // the fourth line. In the first row the talk left behind belongs to another place, which shows
  // that the step is shared.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before.front()) + " then " + c.after.back());
    state::Save save = english();
    save.quest_varo = c.quest_varo;
    // One number sets both the quest step and the portal. With 2 both portal doors give the idle
    // line; with 1 Handler_portal0 does; with 0 it opens the prompt that the low health row passes
    // on its way to the dungeon door.
    save.portal = c.quest_varo;
    save.curHealth = c.cur_health;
    HubGame hub(save);
    for (const char* step : c.before) hub.call(step);
    hub.frames(1);
    engine::Node* back = nullptr;
    // The list holds the back buttons of several screens, so the one to press is found by what the
    // camera sees after the steps above.
    for (engine::Node* b : hub.game().wiring().back_buttons) {
      if (engine::in_view(hub.scene(), *b)) back = b;
    }
    ASSERT_TRUE(hub.press(back));
    EXPECT_EQ(hub.camera(), (Vec2{0, 0}));
    EXPECT_EQ(hub.load().quest_varo, c.quest_varo) << "no quest step moves";
    for (const char* step : c.after) hub.call(step);
    EXPECT_EQ(HubGame::text(hub.game().textDialog()), c.line);
  }
}

// Repeats the health limit from the routing table, this time by pressing buttons from a script:
// 124 is turned away and 125 gets in.
TEST(HubPlay, FromTheMapToTheFirstDungeon) {
  state::Save save;
  save.tutorial = 10;
  save.lang = "eng";
  save.curHealth = 124;
  const auto p =
      wq::testing::play(save,
                        "screen\npress Handler_portal0\nscreen\npress Handler_dung\nscreen\nstate\n"
                        "press Location3\nscreen\n");
  ASSERT_EQ(p.status, 0) << p.err;
  // `screen` and `state` print one line each and `press` prints none. Four screens and one state
  // give five lines: the map, the prompt, the refusal, the state, and the map again.
  ASSERT_EQ(p.lines.size(), 5U);
  const auto texts = [](const nlohmann::json& screen) {
    std::vector<std::string> out;
    for (const auto& t : screen["texts"]) out.push_back(t["text"]);
    return out;
  };
  EXPECT_EQ(p.lines[0]["camera"], nlohmann::json({0, 0}));
  const std::vector<std::string> on_map = texts(p.lines[0]);
  // The map may show other texts as well, so the place names are searched for. The two screens
  // after it are compared whole and in order.
  for (const char* place : {"Home", "Park", "Construction", "Portal", "City"})
    EXPECT_NE(std::ranges::find(on_map, place), on_map.end()) << place;
  EXPECT_EQ(p.lines[1]["camera"], nlohmann::json({-4000, -7000}));
  EXPECT_EQ(texts(p.lines[1]), (std::vector<std::string>{"Enter the dungeon", "No"}));
  EXPECT_EQ(p.lines[2]["camera"], nlohmann::json({-2000, -3000}));
  EXPECT_EQ(texts(p.lines[2]), (std::vector<std::string>{
                                   "Varo Teo-Rann", "(My health is too low to go to the dungeon.)", "Back"}));
  EXPECT_EQ(p.lines[3]["enemy"], "none");
  EXPECT_EQ(p.lines[4]["camera"], nlohmann::json({0, 0}));

  // One more health point is the sole change to the save. This script prints two lines, so the
  // screen is at index 0 and the state at index 1.
  save.curHealth = 125;
  const auto entered = wq::testing::play(save, "press Handler_portal0\npress Handler_dung\nscreen\nstate\n");
  ASSERT_EQ(entered.status, 0) << entered.err;
  EXPECT_EQ(entered.lines[0]["camera"], nlohmann::json({2000, 0}));
  EXPECT_EQ(entered.lines[1]["enemy"], "goblin0");
}

}  // namespace
}  // namespace wq::hub

namespace wq::hub {
namespace {

// Every button a screen shows, pressable or not, with the handlers bound to it.
std::vector<const engine::Node*> buttons_in_view(engine::Scene& scene) {
  std::vector<const engine::Node*> out;
  for (const engine::Node* node : engine::drawing_order(scene)) {
    // A button that cannot be pressed still counts here, unlike in reachable_buttons below,
    // because a handler bound twice is wrong even while one of its buttons is disabled.
    if (node->button && engine::in_view(scene, *node)) out.push_back(node);
  }
  return out;
}

// `way_back`: what a reachable button calls; none on the map, the dungeons (their fight leads out) and
// the gift choice (its chooser does).
TEST(HubScreens, EveryScreenHasAWayBackAndNoHandlerTwice) {
  const struct {
    std::vector<const char*> routines;
    const char* way_back;
  } cases[] = {
      {{"Map0"}, nullptr},
      {{"Location0"}, "Game.Map0"},
      {{"Location1"}, "Game.Map0"},
      {{"Location2"}, "Game.Map0"},
      {{"Location3"}, "Game.Map0"},
      {{"Location4"}, "Game.Map0"},
      {{"Location5"}, "Game.Map0"},
      {{"Action0"}, "Game.Map0"},
      {{"Action1"}, "Game.Map0"},
      {{"Action1", "Action1_obj2"}, "Game.Map0"},
      {{"Action1", "Action1_obj3"}, "Game.Map0"},
      {{"Action2"}, "Game.Map0"},
      {{"Action3"}, "Game.Map0"},
      {{"Action4"}, "Game.Map0"},
      {{"Action5"}, nullptr},
      {{"Action7"}, "Game.Map0"},
      {{"Action8"}, "Game.Map0"},
      {{"Invent"}, "Game.Map0"},
      {{"Invent", "Handler_OpenMarket"}, "Game.Handler_CloseMarket"},
      {{"Invent", "Reset_stats"}, "Game.Handler_CloseReset"},
      {{"Dung0"}, nullptr},
      {{"Dung1"}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.routines.back());
    // A new game for each row keeps a panel opened by one row, such as the market, out of the next
    // row's view.
    HubGame hub(english());
    hub.frames(1);
    // The routines run in order: the first brings up the screen and a second one opens something
    // on it, as Reset_stats does on the status screen. That is why the last name labels the row.
    for (const char* routine : c.routines) ASSERT_TRUE(hub.call(routine));
    hub.frames(1);
    std::map<std::string, std::string> seen;  // handler -> the button that calls it
    for (const engine::Node* button : buttons_in_view(hub.scene())) {
      for (const std::string& handler : button->button->handlers) {
        // emplace keeps the first entry when the handler is already there and hands it back, so
        // the failure message can name both buttons.
        const auto [at, fresh] = seen.emplace(handler, button->path());
        EXPECT_TRUE(fresh) << handler << " on " << at->second << " and " << button->path();
      }
    }
    if (c.way_back == nullptr) continue;
    bool back = false;
    // The way back is sought among the buttons a player can really press; one that is drawn but
    // disabled or covered would not lead out.
    for (const engine::Node* button : engine::reachable_buttons(hub.scene())) {
      back = back || std::ranges::count(button->button->handlers, c.way_back) > 0;
    }
    EXPECT_TRUE(back) << "nothing reachable calls " << c.way_back;
  }
}

}  // namespace
}  // namespace wq::hub
