/*
 * Checks how the story panels advance, one call at a time. A counter in the intro object holds the
 * step that the next call of a panel will show, while the record's tutorial value holds the
 * checkpoint from which a game resumes. The tests set both, call a panel or a resume routine, and
 * compare the camera, the counter, the clips and the record. Starting a game may itself show a
 * line and move the counter, so the tests set the counter again before the calls they measure.
 */
#include <gtest/gtest.h>

#include <string>

#include "prologue_fixture.h"

namespace wq::prologue {
namespace {

using testing::PrologueGame;

// Gives an empty string for an empty log, so a table row can expect "" where no clip may play.
std::string last_clip(engine::Node& node) { return node.clip_log.empty() ? "" : node.clip_log.back(); }

// One call of a story panel from a given step: where the camera goes, what the counter holds, which screen
// played which clip, and the checkpoint.
TEST(PrologueSteps, EventsHandOversOfferEndsAndUnknownCodes) {
  struct Case {
    const char* lang;
    int panel;
    int next;
    engine::Vec2 camera;
    int next_after;
    const char* screen;  // the object that played the clip, under the canvas
    const char* clip;    // its last clip; "" for none
    int tutorial;
  };
  const Case cases[] = {
      {"eng", 13, 3, {-2000, -2000}, 4, "event2", "Event2", 0},
      {"eng", 13, 4, {0, -13000}, 5, "intro13", "Intro13", 0},
      {"eng", 40, 8, {-2000, -6000}, 9, "event6", "Event6", 0},
      {"spa", 45, 3, {-2000, -7000}, 4, "event7", "Event7", 0},
      {"rus", 70, 16, {-2000, -10000}, 17, "event10", "Event10", 0},
      {"portu", 70, 17, {0, -70000}, 18, "intro70", "Intro70", 0},
      {"eng", 73, 3, {0, -73000}, 0, "intro73", "Intro73_show", 9},
      {"eng", 74, 3, {0, -74000}, 0, "intro74", "Intro74_show", 0},
      {"eng", 75, 2, {0, -75000}, 0, "intro75", "Intro75_show", 0},
      {"eng", 1, 2, {0, -2000}, 1, "intro2", "Intro2", 0},
      {"eng", 21, 1, {-6000, -1000}, 0, "map1", "Map1", 3},
      {"eng", 51, 10, {-2000, -8000}, 0, "event8", "Event8", 7},
      {"eng", 60, 6, {6000, -10000}, 0, "insert52", "Insert52", 8},
      {"eng", 72, 6, {0, -73000}, 1, "intro73", "Intro73", 9},
      {"eng", 49, 1, {0, -50000}, 1, "intro50", "Intro50", 0},
      // Past the hand-over step, or below 0: the checkpoint, the camera and the labels only.
      {"eng", 21, 5, {0, -21000}, 5, "intro21", "", 3},
      {"eng", 26, -1, {0, -26000}, -1, "intro26", "", 4},
      // A code that is none of the four.
      {"xx", 7, 0, {0, -7000}, 0, "intro7", "", 1},
      {"none", 76, 0, {0, -76000}, 0, "intro76", "", 10},
  };
  for (const Case& c : cases) {
    PrologueGame game(std::string(R"({"lang":"eng","tutorial":0})"));
    // The language is changed after the start, so the start itself runs in English in each case
    // and only the call below meets the row's code.
    game.load().lang = c.lang;
    game.load().tutorial = 0;
    game.intro().set_next(c.next);
    // Drops clips that the start may have played on this screen, so that an expected "" speaks of
    // this call alone.
    game.node(c.screen).clip_log.clear();
    ASSERT_TRUE(game.scene().call_handler("Intro.Intro" + std::to_string(c.panel)));
    const std::string what =
        std::string(c.lang) + " panel " + std::to_string(c.panel) + " step " + std::to_string(c.next);
    EXPECT_EQ(game.camera(), c.camera) << what;
    EXPECT_EQ(game.intro().next(), c.next_after) << what;
    EXPECT_EQ(last_clip(game.node(c.screen)), c.clip) << what;
    EXPECT_EQ(game.load().tutorial, c.tutorial) << what;
  }
}

TEST(PrologueSteps, OfferButtonsRunWhileTheLinesDoAndOnlyTheLastLeadsOnAtTheEnd) {
  struct Case {
    int panel;
    int lines;
    const char* row;
  };
  for (const Case& c :
       {Case{73, 3, "button_intro73"}, Case{74, 3, "button_intro74"}, Case{75, 2, "button_intro75"}}) {
    PrologueGame game(R"({"lang":"eng","tutorial":9})");
    const Nodes& row = c.panel == 73   ? game.intro().wiring().button_intro73
                       : c.panel == 74 ? game.intro().wiring().button_intro74
                                       : game.intro().wiring().button_intro75;
    // Reads the row afresh on each use and writes one digit a button: "100" means that only the
    // first of three can be pressed.
    const auto enabled = [&] {
      std::string s;
      for (const engine::Node* b : row) s += b->button->interactable() ? '1' : '0';
      return s;
    };
    const std::string call = "Intro.Intro" + std::to_string(c.panel);
    game.intro().set_next(0);
    for (int i = 0; i < c.lines; ++i) game.scene().call_handler(call);
    EXPECT_EQ(enabled(), row.size() == 2 ? "10" : "100") << c.row;
    game.scene().call_handler(call);
    EXPECT_EQ(enabled(), row.size() == 2 ? "01" : "001") << c.row;
    game.scene().call_handler(call);
    EXPECT_EQ(enabled(), row.size() == 2 ? "10" : "100") << c.row << ": a further call starts over";
    EXPECT_EQ(game.intro().next(), 1);
  }
}

TEST(PrologueSteps, TheLastPanelHealsFinishesAndLoadsTheMainScene) {
  // Checkpoint and health are written on the first call, before the panel's lines are through, and
  // whatever the language.
  PrologueGame game(R"({"lang":"xx","tutorial":9,"curHealth":40})");
  game.scene().call_handler("Intro.Intro76");
  EXPECT_EQ(game.load().tutorial, 10) << "also with a code that is none of the four";
  EXPECT_EQ(game.load().curHealth, 250);

  game.load().lang = "eng";
  game.intro().set_next(0);
  game.scene().call_handler("Intro.Intro76");
  game.scene().call_handler("Intro.Intro76");
  EXPECT_EQ(game.scene().index(), 1);
  // Two calls leave the game in scene 1. The third leads on, and a frame runs before the scene is
  // looked up again.
  game.scene().call_handler("Intro.Intro76");
  game.run->frame();
  EXPECT_EQ(game.run->engine.scene()->index(), 2);
}

// Scene start and the return after an ad, by the checkpoint.
TEST(PrologueSteps, ResumeAndBackGameGoToTheCheckpointsScreen) {
  struct Case {
    int tutorial;
    engine::Vec2 start;
    engine::Vec2 back;
  };
  // Start and return differ for two checkpoints: 0 starts on panel 0 but returns to 0, 1000, and 9
  // starts on panel 73 but returns to the Action2 screen. Values outside the range, such as 11 and
  // -3, go to 0, 1000 both times.
  const Case cases[] = {
      {0, {0, 0}, {0, 1000}},           {1, {0, -7000}, {0, -7000}},   {2, {0, -10000}, {0, -10000}},
      {3, {0, -21000}, {0, -21000}},    {4, {0, -26000}, {0, -26000}}, {5, {0, -32000}, {0, -32000}},
      {6, {0, -41000}, {0, -41000}},    {7, {0, -51000}, {0, -51000}}, {8, {0, -60000}, {0, -60000}},
      {9, {0, -73000}, {-8000, -2000}}, {11, {0, 1000}, {0, 1000}},    {-3, {0, 1000}, {0, 1000}},
  };
  for (const Case& c : cases) {
    PrologueGame game(R"({"lang":"eng","tutorial":)" + std::to_string(c.tutorial) + "}");
    EXPECT_EQ(game.camera(), c.start) << c.tutorial;
    // Resuming at 0 to 9 shows a panel's first line, which moves the counter to 1; the other
    // values show no line and leave it at 0.
    EXPECT_EQ(game.intro().next(), c.tutorial >= 0 && c.tutorial <= 9 ? 1 : 0) << "line 0 is on screen";
    game.intro().set_next(0);
    game.intro().BackGame();
    EXPECT_EQ(game.camera(), c.back) << c.tutorial;
  }
}

TEST(PrologueSteps, BackGameShowsTheStepTheCounterHolds) {
  PrologueGame game(R"({"lang":"eng","tutorial":5})");
  // The return does not rewind the panel: step 1 of panel 32 is shown and the counter moves on to
  // 2.
  game.intro().set_next(1);
  game.intro().BackGame();
  EXPECT_EQ(game.camera(), (engine::Vec2{0, -32000}));
  EXPECT_TRUE(game.shows("(On it were carved the words: praise the lord.)"));
  EXPECT_EQ(game.intro().next(), 2);
}

TEST(PrologueSteps, DevelopChoosesRussianAndTheLastCheckpoint) {
  PrologueGame game(R"({"lang":"eng","tutorial":2})");
  game.intro().set_next(0);
  game.scene().call_handler("Intro.Develop");
  EXPECT_EQ(game.load().lang, "rus");
  EXPECT_EQ(game.load().tutorial, 9);
  EXPECT_EQ(game.camera(), (engine::Vec2{0, -73000}));
  EXPECT_TRUE(game.shows("Варо Тео-Ранн"));
}

}  // namespace
}  // namespace wq::prologue
