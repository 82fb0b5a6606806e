/*
 * Plays the prologue by presses and taps, and follows it by the camera position, the texts on view
 * and the record. The tutorial value in the save text picks the checkpoint where a game starts, so
 * a test can begin close to the stretch it needs. A panel of n lines takes n taps to finish, which
 * is where the tap counts come from. Panel n lies at x = 0, y = -1000 * n, while the maps,
 * settings, status and fight views lie at other x positions, so a camera check tells which view
 * the story has reached.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "prologue_fixture.h"
#include "services/settings.h"

namespace wq::prologue {
namespace {

using testing::PrologueGame;

TEST(ProloguePlay, ANewGameChoosesItsLanguageAndReachesTheFirstMap) {
  PrologueGame game;
  EXPECT_EQ(game.scene().index(), 1);
  EXPECT_EQ(game.camera(), (engine::Vec2{0, 1000}));
  for (const char* name : {"Русский", "English", "Português", "Español"})
    EXPECT_TRUE(game.shows(name)) << name;
  game.press("Lang_eng");
  EXPECT_EQ(game.load().lang, "eng");
  EXPECT_EQ(game.camera(), (engine::Vec2{0, 0}));
  EXPECT_TRUE(game.shows("Varo Teo-Rann"));
  // Panel 0 has eight lines; the eighth tap leaves it for the first map.
  game.taps(8);
  EXPECT_EQ(game.camera(), (engine::Vec2{-6000, 0}));
  for (const char* point : {"Portal", "Halvik Dov-Kara", "Ena-Lor"}) EXPECT_TRUE(game.shows(point)) << point;
}

TEST(ProloguePlay, ARestartResumesAtTheCheckpointOrAsksForTheLanguage) {
  PrologueGame game(R"({"lang":"eng","tutorial":4})");
  EXPECT_EQ(game.camera(), (engine::Vec2{0, -26000}));
  EXPECT_TRUE(game.shows("Brask Pem-Dara"));
  // Checkpoint 4 opens panel 26, whose 18 lines lead on to panel 27.
  game.taps(18);
  EXPECT_EQ(game.camera(), (engine::Vec2{0, -27000}));
  EXPECT_TRUE(game.shows("???"));

  // A language of "none" and a code that is not known both open the language screen, whatever the
  // checkpoint.
  for (const char* save : {R"({"lang":"none","tutorial":3})", R"({"lang":"xx","tutorial":4})"}) {
    PrologueGame other(save);
    EXPECT_EQ(other.camera(), (engine::Vec2{0, 1000})) << save;
  }
}

TEST(ProloguePlay, PagesAndThePictureEventLeadThroughTheFirstHalls) {
  PrologueGame game(R"({"lang":"eng","tutorial":2})");
  game.taps(6);
  EXPECT_EQ(game.camera(), (engine::Vec2{12000, 0}));
  game.press("Intro11");
  // Eight lines of panel 11, then four of panel 12.
  game.taps(8 + 4);
  EXPECT_EQ(game.camera(), (engine::Vec2{0, -13000}));
  // Panel 13 has five lines, and the picture interrupts it after the third. Closing the picture
  // returns to the same panel with its place kept, so two more taps finish it.
  game.taps(3);
  EXPECT_EQ(game.camera(), (engine::Vec2{-2000, -2000}));
  game.press("Intro13");
  EXPECT_EQ(game.camera(), (engine::Vec2{0, -13000}));
  game.taps(2);
  EXPECT_EQ(game.camera(), (engine::Vec2{0, -14000}));
  EXPECT_TRUE(game.shows("Brask Pem-Dara"));
  game.taps(1);
  EXPECT_EQ(game.camera(), (engine::Vec2{14000, 0}));
}

TEST(ProloguePlay, TheSettingsOpenFromTheMapAndLeadBackToIt) {
  PrologueGame game(R"({"lang":"eng","tutorial":1})");
  // Panels 7, 8 and 9, which have five, four and three lines.
  game.taps(5 + 4 + 3);
  EXPECT_EQ(game.camera(), (engine::Vec2{-2000, 0}));
  EXPECT_TRUE(game.shows("Enter the dungeon"));
  EXPECT_TRUE(game.shows("No"));
  game.press("Map0");
  game.press("Action0");
  EXPECT_EQ(game.camera(), (engine::Vec2{-8000, 0}));
  EXPECT_TRUE(game.shows("System"));
  EXPECT_EQ(game.node("action0/Setting_eng").picture, "language_on");
  game.press("Setting_spa");
  EXPECT_EQ(game.load().lang, "spa");
  EXPECT_TRUE(game.shows("Sistema"));
  EXPECT_EQ(game.node("action0/Setting_eng").picture, "language_off");
  EXPECT_EQ(game.node("action0/Setting_spa").picture, "language_on");
  game.press("OpenSite");
  game.press("OpenPage");
  EXPECT_EQ(game.run->browser.opened,
            (std::vector<std::string>{std::string(services::settings().game_site),
                                      std::string(services::settings().other_game_page)}));
  game.press("Setting_back");
  EXPECT_EQ(game.camera(), (engine::Vec2{-6000, 0}));
  EXPECT_EQ(game.load().tutorial, 1);
  EXPECT_TRUE(game.shows("Portal"));
}

// Whatever the checkpoint, back from the settings is the map they were opened on; the language screen at a
// later checkpoint starts the story anew from the first map.
TEST(ProloguePlay, BackFromTheSettingsReturnsToTheMapTheyOpenedFrom) {
  const struct {
    const char* save;
    const char* to_map;
    engine::Vec2 map;
  } cases[] = {
      {R"({"lang":"none","tutorial":3})", "press Lang_eng\n", {-6000, 0}},
      {R"({"lang":"eng","tutorial":3})", "", {-6000, -1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.save);
    PrologueGame game(c.save);
    game.play(c.to_map);
    // Tapping stops on arrival, so that no further tap lands on the map. The bound of 20 makes a
    // story that never gets there fail the check below instead of looping forever.
    for (int taps = 0; taps < 20 && game.camera() != c.map; ++taps) game.taps(1);
    ASSERT_EQ(game.camera(), c.map);
    game.press("Action0");
    game.press("Setting_back");
    EXPECT_EQ(game.camera(), c.map);
  }
}

TEST(ProloguePlay, BackFromTheSettingsGoesToTheSecondMapFromCheckpointTwo) {
  for (int tutorial : {2, 9}) {
    PrologueGame game(R"({"lang":"eng","tutorial":)" + std::to_string(tutorial) + "}");
    // Called with no settings opened before, so there is no map to go back to and the checkpoint
    // decides.
    game.intro().Setting_back();
    EXPECT_EQ(game.camera(), (engine::Vec2{-6000, -1000})) << tutorial;
    EXPECT_TRUE(game.shows("Magic seal"));
  }
}

TEST(ProloguePlay, TheRewardStatusAndFightLeadOutOfThePrologue) {
  PrologueGame game(R"({"lang":"eng","tutorial":9,"money":1234})");
  engine::Node& tap73 = game.node("intro73/Intro73");
  engine::Node& offer73 = game.node("intro73/Action1");
  // Panel 73 has three lines. Its tap button stays live until the third tap, which locks it and
  // leaves the offer as the way on.
  game.taps(2);
  EXPECT_TRUE(tap73.button->interactable());
  game.taps(1);
  EXPECT_FALSE(tap73.button->interactable());
  EXPECT_TRUE(offer73.button->interactable());

  game.press("Action1");
  EXPECT_EQ(game.camera(), (engine::Vec2{-8000, -1000}));
  EXPECT_TRUE(game.shows("System"));
  EXPECT_TRUE(game.shows(
      "Notification! \n\n [The system will help the development of the Player.] \n\n [You have been given a "
      "reward.] \n\n Watch the ad to get the reward."));
  EXPECT_TRUE(game.shows("Reject"));
  EXPECT_FALSE(game.node("action1/ShowAd").button->interactable()) << "the ad waits out its cool-down";

  game.press("Intro74");
  game.taps(3);
  game.press("Action4");
  EXPECT_EQ(game.camera(), (engine::Vec2{-8000, -4000}));
  for (const char* t : {"Varo Teo-Rann", "Coins", "Power", "Agility", "Intellect", "Stamina", "1234"}) {
    EXPECT_TRUE(game.shows(t)) << t;
  }
  game.press("Intro75");
  game.taps(2);
  game.press("Fight");
  EXPECT_EQ(game.camera(), (engine::Vec2{-4000, 0}));
  EXPECT_EQ(game.load().enemy, "enemy0");

  // Unpressed, the enemy strikes 30 a time down to 0, and the hero's fall does not end the fight.
  game.play("rolls Fight.dodge 50 50 50 50 50 50 50 50 50\n");
  // The hero starts at 250, so eight landed strikes leave 10 and the ninth is cut off at 0. That
  // last drop is the one that need not be a multiple of 30, hence the second half of the check in
  // the loop.
  int lowest = game.load().curHealth;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    game.run->frame();
    const int health = game.load().curHealth;
    EXPECT_TRUE((lowest - health) % 30 == 0 || health == 0) << health;
    lowest = std::min<int>(lowest, game.load().curHealth);
  }
  EXPECT_EQ(game.load().curHealth, 0);

  std::string zeros, fifties;
  // A dodge roll of 0 is below 5, so the enemy's strikes now miss the hero. An attack roll of 50
  // is a plain hit of 35: enemy 0's 300 takes 9 of them and enemy 1's 400 takes 12, well within
  // the 40 queued.
  for (int i = 0; i < 200; ++i) zeros += " 0";
  for (int i = 0; i < 40; ++i) fifties += " 50";
  game.play("rolls Fight.dodge" + zeros + "\nrolls Fight.attack" + fifties + "\n");
  // The map iterates in key order, so Enemy0_start is fought before Enemy1_start, as the fight
  // requires. The experience is a running total: 30, then 30 + 40 = 70.
  const std::map<std::string, std::pair<std::string, int>> after = {{"Enemy0_start", {"enemy1", 30}},
                                                                    {"Enemy1_start", {"none", 70}}};
  for (const auto& [button, result] : after) {
    engine::Node& enemy = game.node("fight/" + button);
    // The guard allows 1800 frames per enemy, so a fight that stalls ends in a failed check rather
    // than an endless loop.
    for (int guard = 0; guard < 60 * 30 && game.load().enemy != result.first; ++guard) {
      // The button is locked at times during the fight, so it is pressed just in the frames where
      // it is on view and free.
      if (enemy.visible() && enemy.button->interactable()) game.press(button);
      game.run->frame();
    }
    EXPECT_EQ(game.load().enemy, result.first);
    EXPECT_EQ(game.load().curExp, result.second);
  }
  EXPECT_EQ(game.load().money, 1234);
  game.play("seconds 1.2\n");
  EXPECT_TRUE(game.shows("Finish"));
  game.press("Intro76");
  EXPECT_EQ(game.load().tutorial, 10);
  // Closing the fight also restores the health that the strikes had brought to 0.
  EXPECT_EQ(game.load().curHealth, 250);
  EXPECT_FALSE(game.node("fight/Intro76").active()) << "the close button hides itself";
  game.taps(2);
  // The two taps finish panel 76; one more frame is run before checking that the main scene has
  // replaced the prologue.
  game.run->frame();
  EXPECT_EQ(game.scene().index(), 2);
}

TEST(ProloguePlay, TheSavedBagAndWornItemsPassThroughThePrologueUntouched) {
  PrologueGame game(R"({"lang":"eng","tutorial":9,"item":["sword00","chest00"],"equip":["shield00"]})");
  game.taps(2);
  game.load().money = 77;  // so the file is written again
  game.play("frames 3\n");
  // The stored text is read rather than the record, since the point is that writing the file keeps
  // the two lists the save came with.
  const std::string& file = game.storage->files.at(std::string(state::kSaveFileName));
  EXPECT_NE(file.find(R"("item":["sword00","chest00"])"), std::string::npos) << file;
  EXPECT_NE(file.find(R"("equip":["shield00"])"), std::string::npos) << file;
  EXPECT_NE(file.find(R"("money":77)"), std::string::npos) << file;
}

TEST(ProloguePlay, ASaveFromTheMiddleOfAFightDoesNotStrikeWhilePanelsAreRead) {
  PrologueGame game(R"({"lang":"eng","tutorial":9,"enemy":"enemy0","anim_play":true,"curHealth":200})");
  // Ten seconds span several of the enemy's 2.5-second waits, so a fight flag left up from the
  // save would have cost health by now.
  game.play("seconds 10\n");
  EXPECT_EQ(game.load().curHealth, 200);
  EXPECT_FALSE(game.load().anim_play);
  EXPECT_EQ(game.camera(), (engine::Vec2{0, -73000}));
}

}  // namespace
}  // namespace wq::prologue
