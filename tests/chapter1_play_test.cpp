#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapter1_fixture.h"

namespace wq::story::chapter1::testing {
namespace {

using Camera = std::vector<float>;

bool shows(ChapterGame& game, const std::string& text) {
  const std::vector<std::string> texts = game.texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The town's way into the chapter: its gate, and the gate's enter button.
void enter(ChapterGame& game) {
  game.press("Action2");
  game.press("Handler_chapter1");
}

// The player's road from the town's gate, press by press, as far as the stat panel.
void walk_to_stat_panel(ChapterGame& game) {
  enter(game);
  ASSERT_EQ(game.camera(), (Camera{2000, -10000}));
  game.press("Insert1");
  game.press("Story0");
  ASSERT_EQ(game.camera(), (Camera{0, -10000}));
  ASSERT_EQ(game.speaker(), "Varo Teo-Rann");
  game.taps(2);
  ASSERT_EQ(game.camera(), (Camera{6000, -10000}));
  const auto panel = [&](const char* opens, int lines) {
    game.press(opens);
    game.taps(lines);
  };
  panel("Story1", 4);
  for (const char* page : {"Insert4", "Insert5"}) game.press(page);
  panel("Story2", 3);
  game.press("Insert7");
  game.press("Event0");
  panel("Story3", 5);  // the sword drawn against the wolf
  game.press("Insert9");
  game.press("Event2");
  panel("Story4", 4);
  for (const char* page : {"Insert11", "Insert12", "Insert13"}) game.press(page);
  panel("Story5", 6);
  for (const char* page : {"Insert15", "Insert16"}) game.press(page);
  panel("Story6", 2);
  game.taps(1);  // the third tap after the first line hands over to the next panel
  ASSERT_EQ(game.camera(), (Camera{0, -17000}));
  ASSERT_EQ(game.speaker(), "Varo Teo-Rann");
  game.taps(5);
  for (const char* page : {"Insert18", "Insert19", "Insert20"}) game.press(page);
  panel("Story8", 5);
  game.press("Insert22");
  panel("Story9", 4);
  game.press("Insert24");
  game.press("Event3");
  panel("Story10", 3);  // covered by the sword
  ASSERT_EQ(game.camera(), (Camera{52000, -10000}));
  game.press("Story10");
  ASSERT_EQ(game.camera(), (Camera{0, -20000}));
  game.taps(2);
  ASSERT_EQ(game.camera(), (Camera{54000, -10000}));
  panel("Story11", 4);
  ASSERT_EQ(game.camera(), (Camera{-2000, -15000}));
}

void spend(ChapterGame& game, int power, int agility, int intellect, int stamina) {
  game.press("Handler_power", power);
  game.press("Handler_agility", agility);
  game.press("Handler_stamina", stamina);
  game.press("Handler_intellect", intellect);
  game.play("frames 1");
}

// From a passed check to the tap fight's panel.
void walk_to_tap_fight(ChapterGame& game) {
  game.press("Handler_event5");
  ASSERT_EQ(game.camera(), (Camera{58000, -10000}));
  game.press("Insert29");
  game.press("Insert30");
  game.press("Story13");
  game.taps(3);
  ASSERT_EQ(game.camera(), (Camera{0, -23000}));
  game.press("Insert31");
  ASSERT_EQ(game.camera(), (Camera{64000, -10000}));
  game.press("Story14");
  std::vector<std::string> speakers{game.speaker()};
  for (int i = 0; i < 8; ++i) {
    game.taps(1);
    speakers.push_back(game.speaker());
  }
  const std::string s = speakers[0];
  const std::string h = "Varo Teo-Rann";
  EXPECT_EQ(speakers, (std::vector<std::string>{s, s, s, h, h, s, h, s, h}));
  game.taps(1);
  for (const char* opens : {"Story15", "Story16", "Story17", "Story18"}) {
    game.press(opens);
    game.taps(opens == std::string("Story15") || opens == std::string("Story18") ? 4 : 5);
  }
  ASSERT_EQ(game.camera(), (Camera{-2000, -17000}));
}

int quest_varo(const nlohmann::json& state) { return state["quest_varo"]; }

TEST(Chapter1Play, FromTheGateThroughTheWholeChapterToTheTown) {
  state::Save save = gate_save("eng");
  save.item = {"health00"};
  ChapterGame game(save);
  walk_to_stat_panel(game);
  game.play("frames 1");
  EXPECT_EQ(game.texts(), (std::vector<std::string>{"Strength", "5", "Agility", "5", "Intellect", "5",
                                                    "Stamina", "5", "Free points", "50", "Accept"}));
  spend(game, 22, 19, 5, 4);
  EXPECT_EQ(game.texts(), (std::vector<std::string>{"Strength", "27", "Agility", "24", "Intellect", "10",
                                                    "Stamina", "9", "Free points", "0", "Accept"}));
  walk_to_tap_fight(game);
  game.play("frames 1");
  EXPECT_TRUE(shows(game, "Failure..."));
  game.play("seconds 0.6");
  game.press("Clicker", 20);
  game.play("frames 1");
  EXPECT_TRUE(shows(game, "Click!\n20/20"));
  game.play("seconds 5");
  EXPECT_TRUE(shows(game, "Success!"));
  EXPECT_FALSE(game.scene().canvas().find_path("ch1_event_7/Clicker")->button->interactable());
  game.press("Handler_event7");
  EXPECT_EQ(game.camera(), (Camera{-10000, -20000}));
  game.press("Insert37");
  game.press("Story19");
  EXPECT_EQ(game.speaker(), "Hunter D-rank");
  game.taps(4);
  EXPECT_EQ(game.camera(), (Camera{0, -31000}));
  game.taps(2);
  EXPECT_TRUE(shows(game, "Game site"));
  EXPECT_EQ(game.load().quest_varo, 3);
  game.press("Handler_exit");
  const auto state = game.play("frames 1\nstate")[0];
  EXPECT_EQ(quest_varo(state), 4);
  EXPECT_EQ(state["rightHand"], "none");
  EXPECT_EQ(state["type_weapon"], "none");
  EXPECT_EQ(state["item"], (std::vector<std::string>{"health00", "subject04", "subject05"}));
  EXPECT_TRUE(state["loot"].empty());
  EXPECT_EQ(game.camera(), (Camera{0, 0}));
  // The power, agility, intellect, stamina and free points of the hero are not the chapter's.
  EXPECT_EQ(state["power"], 5);
  EXPECT_EQ(state["stats"], 5);
}

// A finished chapter, entered through the gate with Halvik's sword worn again, opens after the dungeon.
TEST(Chapter1Play, TheFinishedChapterOpensAfterTheDungeon) {
  state::Save save = gate_save("eng");
  save.quest_varo = 4;
  ChapterGame game(save);
  enter(game);
  EXPECT_EQ(game.camera(), (Camera{64000, -10000}));
}

TEST(Chapter1Play, AFailedCheckAndALostTapFight) {
  ChapterGame game(gate_save("eng"));
  walk_to_stat_panel(game);
  spend(game, 21, 20, 5, 4);
  game.press("Handler_event5");
  EXPECT_EQ(game.camera(), (Camera{56000, -10000}));
  game.press("Story12");
  EXPECT_EQ(game.speaker(), "Varo Teo-Rann");
  game.taps(1);
  EXPECT_EQ(game.camera(), (Camera{-2000, -16000}));
  // Revived at the chapter's first page, with the allocation as it was left, once the revival buttons'
  // lock of the scene's first minute is over; the revival shows an ad over it.
  game.play("seconds 60");
  game.press("Handler_ad");
  game.press("ad_close");
  EXPECT_EQ(game.camera(), (Camera{2000, -10000}));
  EXPECT_EQ(game.chapter().power(), 26);

  game.chapter().Handler_reset();
  game.call("Event5");
  game.play("frames 1");
  spend(game, 22, 19, 5, 4);
  walk_to_tap_fight(game);
  game.play("seconds 0.6");
  game.press("Clicker", 19);
  game.play("seconds 5");
  EXPECT_TRUE(shows(game, "Failure..."));
  game.press("Handler_event7");
  EXPECT_EQ(game.camera(), (Camera{0, -30000}));
  EXPECT_EQ(game.speaker(), "Varo Teo-Rann");
  game.taps(1);
  EXPECT_EQ(game.camera(), (Camera{64000, -10000}));
}

}  // namespace
}  // namespace wq::story::chapter1::testing
