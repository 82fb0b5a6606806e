/*
 * Calls single screen routines of the prologue, each on a game of its own, and checks where the
 * camera lands, which labels show and which clips play. The tables cover the four languages, a
 * code outside them, and the pages, which are checked without a language. Most routines are called
 * by handler name, as a button would do it; the rest are called directly on the intro object.
 */
#include <gtest/gtest.h>

#include <string>

#include "prologue_fixture.h"

namespace wq::prologue {
namespace {

using testing::PrologueGame;

TEST(PrologueScreens, NoticesAndChoicesWriteTheirLabelsInTheChosenLanguage) {
  struct Case {
    const char* lang;
    const char* routine;
    engine::Vec2 camera;
    std::vector<std::string> shown;
  };
  // The x coordinate tells the kind of screen and y its number: actions stand at -8000, events at
  // -2000 and maps at -6000, each 1000 lower than the one before, so Event9 is at y -9000.
  const Case cases[] = {
      {"rus",
       "Action4",
       {-8000, -4000},
       {"Варо Тео-Ранн", "Монеты", "Сила", "Ловкость", "Интеллект", "Выносливость", "1234"}},
      {"eng",
       "Event9",
       {-2000, -9000},
       {"System",
        "Attention! \n\n [You have completed all the requirements for the hidden mission \"Resolve of the "
        "humble\".] "
        "\n\n [You have acquired the right to become a Player.] \n\n Do you accept?",
        "Accept", "Reject"}},
      {"portu", "Action2", {-8000, -2000}, {"Sistema", "Aceitar"}},
      {"spa", "Action3", {-8000, -3000}, {"Sistema", "Aceptar"}},
      {"rus", "Event3", {-2000, -3000}, {"Открыть печать", "Нет"}},
      {"spa", "Event4", {-2000, -4000}, {"Corre a la puerta", "Permanecer quieto", "Siéntate"}},
      {"portu", "Event5", {-2000, -5000}, {"Louve o Senhor", "Passo para trás", "Corra para o portão"}},
      {"portu", "Map1", {-6000, -1000}, {"A estátua", "Regras", "Selo mágico"}},
      {"rus", "Map0", {-6000, 0}, {"Портал", "Халвик Дов-Кар", "Эна-Лор"}},
  };
  for (const Case& c : cases) {
    // The 1234 coins are there for the Action4 row, which expects the balance among its labels.
    PrologueGame game(std::string(R"({"lang":")") + c.lang + R"(","tutorial":9,"money":1234})");
    ASSERT_TRUE(game.scene().call_handler(std::string("Intro.") + c.routine));
    EXPECT_EQ(game.camera(), c.camera) << c.routine;
    for (const std::string& text : c.shown)
      EXPECT_TRUE(game.shows(text)) << c.lang << " " << c.routine << ": " << text;
  }
}

// A code that is none of the four: the camera moves; labels and clips stay, but for the revival panel's
// and the fight's clips, the map's portrait and the fight's enemy.
TEST(PrologueScreens, WithAnUnknownLanguageOnlyTheCameraMoves) {
  struct Case {
    const char* routine;
    const char* screen;
    engine::Vec2 camera;
    bool clip;
  };
  const Case cases[] = {
      {"Action0", "action0", {-8000, 0}, false},     {"Action1", "action1", {-8000, -1000}, false},
      {"Action4", "action4", {-8000, -4000}, false}, {"Event0", "event0", {-2000, 0}, false},
      {"Event9", "event9", {-2000, -9000}, false},   {"Map0", "map0", {-6000, 0}, false},
      {"Event1", "event1", {-2000, -1000}, true},    {"Fight", "fight", {-4000, 0}, true},
      {"Event8", "event8", {-2000, -8000}, true},    {"Insert50", "insert50", {2000, -10000}, true},
  };
  for (const Case& c : cases) {
    PrologueGame game(R"({"lang":"xx","tutorial":9,"money":5})");
    ASSERT_TRUE(game.scene().call_handler(std::string("Intro.") + c.routine));
    EXPECT_EQ(game.camera(), c.camera) << c.routine;
    // The two sides are both negated: a row with clip false expects an empty log, a row with clip
    // true at least one entry.
    EXPECT_EQ(game.node(c.screen).clip_log.empty(), !c.clip) << c.routine;
    // The settings' language buttons carry their own names in any language.
    if (std::string(c.routine) == "Action0") {
      // Action0 has texts even here, so the test can only ask that a translated label is absent;
      // the other screens must show no text at all.
      EXPECT_FALSE(game.shows("System"));
    } else {
      EXPECT_TRUE(game.texts().empty()) << c.routine;
    }
  }
  // These two effects do not depend on the language: the portrait is set and the enemy is entered
  // in the record although no label is written.
  PrologueGame game(R"({"lang":"xx","tutorial":9})");
  game.intro().Map(1);
  EXPECT_EQ(game.node("map1/portrait").picture, "varo_portrait");
  game.intro().Fight();
  EXPECT_EQ(game.load().enemy, "enemy0");
}

TEST(PrologueScreens, PagesStandOnTheirGridAndNeedNoLanguage) {
  struct Case {
    int page;
    engine::Vec2 camera;
  };
  // The cases sit at both ends of the rows, which hold 50 pages: x is 2000 * (page % 50 + 1) and y
  // is -10000 * (page / 50). Page 49 gives 100000, 0; page 63 gives 14 * 2000 = 28000, -10000.
  for (const Case& c :
       {Case{0, {2000, 0}}, Case{49, {100000, 0}}, Case{50, {2000, -10000}}, Case{63, {28000, -10000}}}) {
    PrologueGame game(R"({"lang":"none"})");
    game.intro().Insert(c.page);
    EXPECT_EQ(game.camera(), c.camera) << c.page;
    EXPECT_EQ(game.node("insert" + std::to_string(c.page)).clip_log.back(),
              "Insert" + std::to_string(c.page));
  }
}

}  // namespace
}  // namespace wq::prologue
