/*
 * Plays a new game from the language button to the main scene by simulated input, then checks the
 * record, the checkpoints and the saved file. Each pass of one loop finds the screen under the
 * camera, chooses the input by that screen's name and notes the checkpoint if the press changed
 * it. The fight's rolls are scripted before the first press, so the number of strikes can be
 * checked exactly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "prologue_fixture.h"

namespace wq::prologue {
namespace {

using testing::PrologueGame;

// What a new player presses on each screen that is not read by tapping, in the order of visits.
const std::map<std::string, std::vector<std::string>> kChoices = {
    {"map0", {"Insert0", "Intro5", "Intro7"}},
    {"map1", {"Intro22", "Intro23", "Event3"}},
    {"event0", {"Intro10"}},
    {"event3", {"Intro24"}},
    {"event4", {"Intro29"}},
    {"event5", {"Intro35"}},
    {"event9", {"Intro68"}},
    {"action1", {"Intro74"}},
    {"action4", {"Intro75"}},
};

// The screen object the camera stands on.
engine::Node* screen_in_view(PrologueGame& game) {
  // The position must equal the camera exactly, so a camera that stands between screens finds
  // none. The width test passes over children that are narrower or wider than the view.
  for (const auto& child : game.scene().canvas().children()) {
    if (child->size.x == engine::kViewWidth && child->position == game.camera()) return child.get();
  }
  return nullptr;
}

// Accepts null, so a lookup's result can be passed straight in, but a node that is found must
// carry a button.
bool pressable(engine::Node* node) {
  return node != nullptr && node->visible() && node->button->interactable();
}

// The whole road of a new game, played as a player would: taps on the panels and pages, the right choices,
// the fight, and the hand-over to the main scene.
TEST(PrologueRoad, ANewGamePlaysThroughToTheMainScene) {
  PrologueGame game;
  std::string zeros, fifties;
  for (int i = 0; i < 600; ++i) zeros += " 0";
  for (int i = 0; i < 30; ++i) fifties += " 50";
  game.play("rolls Fight.dodge" + zeros + "\nrolls Fight.attack" + fifties + "\n");
  game.press("Lang_eng");

  std::map<std::string, std::size_t> visits;
  std::map<int, std::string> checkpoints;  // value -> the panel in view when it was written
  int presses = 1;
  int strikes = 0;
  // The guard ends a road that stays in scene 1; the check for scene 2 after the loop then fails.
  for (int guard = 0; guard < 5000 && game.scene().index() == 1; ++guard) {
    engine::Node* screen = screen_in_view(game);
    ASSERT_NE(screen, nullptr) << "stranded at " << game.camera().x << "," << game.camera().y;
    const std::string name = screen->name();
    const int before = game.load().tutorial;
    if (name == "fight") {
      bool pressed = false;
      for (const char* button : {"Intro76", "Enemy0_start", "Enemy1_start"}) {
        // One button at most is pressed in a pass, even if that press makes the next one in the
        // list pressable.
        if (!pressed && pressable(game.scene().canvas().find_path("fight/" + std::string(button)))) {
          game.press(button);
          pressed = true;
          ++presses;
          strikes += std::string(button) != "Intro76";
        }
      }
    } else if (auto it = kChoices.find(name); it != kChoices.end()) {
      const auto& choices = it->second;
      // Visits count from 0 and the index stops at the last entry: map0 gets Insert0, Intro5, then
      // Intro7 on the third visit and on later ones.
      game.press(choices[std::min(visits[name]++, choices.size() - 1)]);
      ++presses;
    } else if (name == "intro73" || name == "intro74" || name == "intro75") {
      const char* offer = name == "intro73" ? "Action1" : name == "intro74" ? "Action4" : "Fight";
      if (pressable(screen->child(offer))) {
        game.press(offer);
      } else {
        game.taps(1);
      }
      ++presses;
    } else {
      game.taps(1);
      ++presses;
    }
    // Scene 1 must still be running here, because the panel's name is read without a null test.
    if (game.load().tutorial != before && game.scene().index() == 1) {
      checkpoints[game.load().tutorial] = screen_in_view(game)->name();
    }
    game.run->frame();
  }

  ASSERT_EQ(game.scene().index(), 2);
  EXPECT_EQ(checkpoints, (std::map<int, std::string>{{1, "intro7"},
                                                     {2, "intro10"},
                                                     {3, "intro21"},
                                                     {4, "intro26"},
                                                     {5, "intro32"},
                                                     {6, "intro41"},
                                                     {7, "intro51"},
                                                     {8, "intro60"},
                                                     {9, "intro73"},
                                                     {10, "intro76"}}));
  EXPECT_GT(presses, 400);
  EXPECT_LT(presses, 560) << "no screen is shown twice on the way";
  // At 70 a press, 300 health takes 5 presses and 400 takes 6, which makes 11.
  EXPECT_EQ(strikes, 11) << "300 and 400 health at two strikes of 35 a press";
  const state::Load& load = game.load();
  EXPECT_EQ(load.tutorial, 10);
  EXPECT_EQ(load.curHealth, 250);
  EXPECT_EQ(load.curExp, 70);
  EXPECT_EQ(load.enemy, "none");
  EXPECT_FALSE(load.anim_play);
  EXPECT_EQ(load.money, 0);

  // A further frame runs before the file is read. The restart must then open scene 2 from the
  // saved checkpoint of 10.
  game.run->frame();
  const std::string& file = game.storage->files.at(std::string(state::kSaveFileName));
  EXPECT_NE(file.find("\"tutorial\":10"), std::string::npos);
  game.restart();
  EXPECT_EQ(game.scene().index(), 2);
}

}  // namespace
}  // namespace wq::prologue
