/*
 * Checks the panel where fifty free points are shared among four characteristics, and the boss
 * check that judges the result. Event5 opens the panel, its buttons raise a value or reset them
 * all, and Handler_event5 accepts and leads to the passed or the failed page, after which Story12
 * tells what fell short. These values are the chapter's, apart from the hero's own. Buttons and
 * labels are compared after a frame has run, and the last test calls first_shortfall directly on
 * finished totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapter1_fixture.h"
#include "story/chapter1/check.h"

namespace wq::story::chapter1::testing {
namespace {

struct Allocation {
  int power, agility, intellect, stamina;  // points placed in each
};

// Writes one press per line, each ended by a line break so that a caller can append further
// commands. One point in power and two in stamina give one line for Handler_power, then two for
// Handler_stamina.
std::string presses(const Allocation& a) {
  std::string script;
  const std::pair<const char*, int> raises[] = {{"Handler_power", a.power},
                                                {"Handler_agility", a.agility},
                                                {"Handler_intellect", a.intellect},
                                                {"Handler_stamina", a.stamina}};
  for (const auto& [button, n] : raises) {
    for (int i = 0; i < n; ++i) script += std::string("press ") + button + "\n";
  }
  return script;
}

// In the order of button_event5: the four raises, then reset at 4 and accept at 5.
std::vector<bool> enabled(ChapterGame& game) {
  std::vector<bool> out;
  for (const engine::Node* b : game.chapter().wiring().button_event5)
    out.push_back(b->button->interactable());
  return out;
}

class StatPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    game.call("Event5");
    game.play("frames 1");
  }
  ChapterGame game{gate_save()};
};

TEST_F(StatPanel, ShowsTheChaptersOwnValuesAndAcceptsOnlyWithEveryPointSpent) {
  EXPECT_EQ(game.camera(), (std::vector<float>{-2000, -15000}));
  EXPECT_EQ(game.texts(), (std::vector<std::string>{"Strength", "5", "Agility", "5", "Intellect", "5",
                                                    "Stamina", "5", "Free points", "50", "Accept"}));
  EXPECT_EQ(enabled(game), (std::vector<bool>{true, true, true, true, true, false}));

  // Spends 22 + 19 + 5 + 3 = 49 of the 50 points, so accept must still be off; the one stamina
  // press after it tips the panel over.
  game.play(presses({22, 19, 5, 3}) + "frames 1");
  EXPECT_EQ(enabled(game), (std::vector<bool>{true, true, true, true, true, false}));  // one point left
  game.play("press Handler_stamina\nframes 1");
  EXPECT_EQ(game.texts(), (std::vector<std::string>{"Strength", "27", "Agility", "24", "Intellect", "10",
                                                    "Stamina", "9", "Free points", "0", "Accept"}));
  EXPECT_EQ(enabled(game), (std::vector<bool>{false, false, false, false, true, true}));
  const auto& w = game.chapter().wiring();
  EXPECT_EQ(*w.button_event5[0]->picture, w.sprite_stats[0]);
  EXPECT_EQ(*w.button_event5[5]->picture, w.sprite_button[1]);

  game.play("press Handler_reset\nframes 1");
  EXPECT_EQ(enabled(game), (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_EQ(game.chapter().stats(), 50);
  EXPECT_EQ(game.chapter().power(), 5);
}

// The handlers refuse without a free point: presses within one frame cannot overspend.
TEST_F(StatPanel, PressesWithinOneFrameSpendNoMorePointsThanThereAre) {
  // Calling the handler passes by the button, so its own check has to refuse the 51st raise: 5 +
  // 50 = 55.
  for (int i = 0; i < 51; ++i) game.call("Handler_power");
  EXPECT_EQ(game.chapter().power(), 55);
  EXPECT_EQ(game.chapter().stats(), 0);
  game.play("frames 1");
  EXPECT_EQ(game.text_of("ch1_event_5/value_0"), "55");
  EXPECT_EQ(game.text_of("ch1_event_5/value_4"), "0");
  // The hero's own characteristics are another matter.
  EXPECT_EQ(game.load().power, 5);
  EXPECT_EQ(game.load().stats, 5);
}

// Every value starts at 5, and the boss asks for 27 strength, 24 agility and 9 stamina, so 22, 19
// and 4 placed points just pass. Intellect is not checked and takes up the rest: each case spends
// exactly 50, without which accept stays off.
TEST_F(StatPanel, TheBossChecksStrengthAgilityAndStamina) {
  struct Case {
    Allocation points;
    int page;               // 28 passed, 27 failed
    const char* shortfall;  // the failed panel's line, in English
  };
  const Case cases[] = {
      {{22, 19, 5, 4}, 28, nullptr},
      {{21, 20, 5, 4}, 27, "(Not enough strength points... The blade just bounced off its scales.)"},
      {{22, 18, 6, 4}, 27, "(Not enough agility points... I was too slow to get out of its way.)"},
      {{22, 19, 6, 3}, 27, "(Not enough stamina points... One blow was all I could take.)"},
      // The first shortfall names the line: strength before agility before stamina.
      {{0, 0, 50, 0}, 27, "(Not enough strength points... The blade just bounced off its scales.)"},
      {{30, 10, 0, 10}, 27, "(Not enough agility points... I was too slow to get out of its way.)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    game.call("Event5");
    // The game is shared by all the cases and keeps its allocation, hence the reset. The frame
    // after it turns the raises back on, and the one after the presses turns accept on.
    game.play("press Handler_reset\nframes 1\n" + presses(c.points) + "frames 1\npress Handler_event5");
    // Page numbers are small, so the float is exact.
    EXPECT_EQ(game.camera(), (std::vector<float>{2000.0F * static_cast<float>(c.page + 1), -10000}));
    if (c.shortfall == nullptr) continue;
    game.play("press Story12");
    EXPECT_EQ(game.camera(), (std::vector<float>{0, -22000}));
    EXPECT_EQ(game.speaker(), "Varo Teo-Rann");
    EXPECT_EQ(game.line(), c.shortfall);
    // The panel has a single line, so the second press already leads on to the revival screen.
    game.play("press Story12");
    EXPECT_EQ(game.camera(), (std::vector<float>{-2000, -16000}));
    EXPECT_EQ(game.chapter().next(), 0);
  }
}

// With nothing short the failed panel has nothing to say and stays put.
TEST_F(StatPanel, TheShortfallPanelIsSilentWhenNothingFellShort) {
  // The allocation passes and is never accepted; Story12 is called directly, twice, to show that
  // repeating it does not move on either.
  game.play(presses({22, 19, 5, 4}));
  game.call("Story12");
  game.call("Story12");
  EXPECT_EQ(game.camera(), (std::vector<float>{0, -22000}));
  EXPECT_EQ(game.chapter().next(), 0);
  EXPECT_EQ(game.line(), "");
}

// Takes totals, with the starting 5 included, in the order power, agility, intellect, stamina. The
// result counts just the checked ones: 0 strength, 1 agility, 2 stamina though it is fourth in the
// array, and -1 when nothing is short.
TEST(Chapter1Check, FirstShortfall) {
  struct Case {
    std::array<int32_t, 4> values;
    int shortfall;
  };
  const Case cases[] = {
      {{27, 24, 10, 9}, -1}, {{26, 25, 10, 9}, 0}, {{27, 23, 11, 9}, 1},     {{27, 24, 11, 8}, 2},
      {{26, 23, 5, 8}, 0},   {{27, 24, 0, 9}, -1}, {{100, 100, 5, 100}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(first_shortfall(c.values), c.shortfall);
}

}  // namespace
}  // namespace wq::story::chapter1::testing
