/*
 * Tests the chapter's tap game on a bare scene of three nodes, without a full game run. Handlers
 * are called by name to restart, open and close the tap window, taps go through the button, and
 * results are read from the count, the outcome and the label. The last test checks a toggle window
 * on the same scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/storage.h"
#include "game/context.h"
#include "services/browser.h"
#include "services/network.h"
#include "state/load.h"
#include "story/chapter1/clicker.h"
#include "story/chapter1/toggles.h"

namespace wq::story::chapter1 {
namespace {

// The tap panel on a bare scene: the tap button, the continue button and the label.
class ClickerFixture : public ::testing::Test {
 protected:
  // The nodes and their parts must exist before the controller receives pointers to them, and the
  // scene starts last, once everything is in place.
  ClickerFixture() {
    engine::Node& canvas = scene.canvas();
    tap = &canvas.add_child("Clicker");
    tap->button.emplace();
    scene.bind(*tap, "Ch1_Clicker.Clicker");
    // No handler is bound here, unlike the tap button: the controller attaches its own listener.
    skip = &canvas.add_child("skip");
    skip->button.emplace();
    label = &canvas.add_child("text_click");
    // Gives the label a text part, which shown() dereferences.
    label->set_text(engine::TextPart{});
    load.lang = "eng";
    clicker = &scene.add_controller<Ch1_Clicker>(context, ClickerWiring{tap, skip, label});
    scene.start();
  }

  // No frames run in this fixture, so the label is refreshed by calling update() by hand before it
  // is read.
  std::string shown() {
    clicker->update();
    return label->text->text;
  }
  // Presses go through the button, so they have no effect while it is not interactable.
  void taps(int n) {
    for (int i = 0; i < n; ++i) scene.press(*tap);
  }
  bool call(const std::string& handler) { return scene.call_handler("Ch1_Clicker." + handler); }

  engine::Log log;
  engine::Random random{1};
  engine::EventQueue events;
  engine::Engine engine{log, random, events};
  engine::Scene scene{2};
  state::Load load;
  engine::MemoryStorage storage;
  services::SimulatedNetwork network;
  services::RecordingBrowser browser;
  // Built from references to the members above, so it must stay declared after them.
  game::Context context{engine, scene, load, storage, network, browser};
  engine::Node* tap = nullptr;
  engine::Node* skip = nullptr;
  engine::Node* label = nullptr;
  Ch1_Clicker* clicker = nullptr;
};

TEST_F(ClickerFixture, AWindowIsWonFromTwentyTaps) {
  struct Case {
    int taps;
    bool won;
    const char* outcome;
  };
  // The cases lie just below, at and above the limit. The count is not capped: 25 taps show 25/20.
  for (const Case& c :
       {Case{19, false, "Failure..."}, Case{20, true, "Success!"}, Case{25, true, "Success!"}}) {
    SCOPED_TRACE(c.taps);
    // Without the restart the count would carry over, and the second case would show 39/20.
    ASSERT_TRUE(call("Clicker_restart"));
    call("Clicker_start");
    EXPECT_TRUE(tap->button->interactable());
    EXPECT_FALSE(skip->active());
    taps(c.taps);
    EXPECT_EQ(shown(), "Click!\n" + std::to_string(c.taps) + "/20");
    call("Clicker_end");
    EXPECT_EQ(clicker->result_click(), c.won);
    EXPECT_EQ(shown(), c.outcome);
    EXPECT_FALSE(tap->button->interactable());
    EXPECT_TRUE(skip->active());
  }
}

TEST_F(ClickerFixture, TapsCountOnlyWhileTheWindowIsOpen) {
  EXPECT_FALSE(tap->button->interactable());
  EXPECT_FALSE(skip->active());
  taps(5);
  EXPECT_EQ(clicker->click(), 0);
  call("Clicker_start");
  taps(12);
  call("Clicker_end");
  taps(5);
  EXPECT_EQ(clicker->click(), 12);
  // A second window without the restart goes on from the earlier count.
  call("Clicker_start");
  // 12 and 8 make 20, so two windows win together where neither would alone.
  taps(8);
  call("Clicker_end");
  EXPECT_TRUE(clicker->result_click());
}

TEST_F(ClickerFixture, TheOutcomeOutlivesTheRestartUntilTheChapterTakesIt) {
  call("Clicker_start");
  taps(20);
  call("Clicker_end");
  scene.press(*skip);  // the continue button restarts the game through its listener
  EXPECT_EQ(clicker->click(), 0);
  EXPECT_FALSE(skip->active());
  EXPECT_FALSE(tap->button->interactable());
  EXPECT_TRUE(clicker->result_click());
  EXPECT_EQ(shown(), "Success!");
  // Taking the result also clears it, so the second call gives false and the label falls back to
  // the failure text.
  EXPECT_TRUE(clicker->take_result());
  EXPECT_FALSE(clicker->take_result());
  EXPECT_EQ(shown(), "Failure...");
}

TEST_F(ClickerFixture, TheLabelSpeaksTheCurrentLanguage) {
  struct Case {
    const char* lang;
    const char* before;
    const char* counting;
    const char* won;
  };
  const Case cases[] = {
      {"rus", "Провал...", "Нажимай!\n3/20", "Успех!"},
      {"eng", "Failure...", "Click!\n3/20", "Success!"},
      {"portu", "Falha...", "Imprensa!\n3/20", "Sucesso!"},
      {"spa", "Falla...", "¡Prensa!\n3/20", "¡Éxito!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    load.lang = c.lang;
    call("Clicker_restart");
    // Drops the win left by the previous language, which a restart alone keeps; otherwise the
    // first label would show success.
    clicker->take_result();
    EXPECT_EQ(shown(), c.before);
    call("Clicker_start");
    taps(3);
    EXPECT_EQ(shown(), c.counting);
    // 3 and 17 reach exactly 20.
    taps(17);
    call("Clicker_end");
    EXPECT_EQ(shown(), c.won);
  }
  // Another code leaves the label as it was, counting or not.
  load.lang = "none";
  // The Spanish success text from the last pass stays, although a new window is open with two
  // taps.
  call("Clicker_restart");
  call("Clicker_start");
  taps(2);
  EXPECT_EQ(shown(), "¡Éxito!");
}

TEST_F(ClickerFixture, AToggleWindowLocksThePanelUnderIt) {
  engine::Node& window = scene.canvas().add_child("exit_window");
  engine::Node& next = scene.canvas().add_child("Story21");
  next.button.emplace();
  scene.add_controller<Ch1_Exit>(context, ToggleWiring{&window, &next});
  ASSERT_TRUE(scene.call_handler("Ch1_Exit.Exit_true"));
  EXPECT_TRUE(window.active());
  EXPECT_FALSE(next.button->interactable());
  ASSERT_TRUE(scene.call_handler("Ch1_Exit.Exit_false"));
  EXPECT_FALSE(window.active());
  EXPECT_TRUE(next.button->interactable());
  // Only Ch1_Exit was added, so the other name has no handler.
  EXPECT_FALSE(scene.has_handler("Ch1_Reward.Reward_true"));
}

}  // namespace
}  // namespace wq::story::chapter1
