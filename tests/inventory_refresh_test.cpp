/*
 * Checks what the per-frame refresh writes to the screen: the derived labels in the hero's
 * language, the plain numbers, and the state and picture of the buttons. The tests change the save
 * or the live record, run a frame, and read the nodes through the wiring. Nothing is expected on
 * screen before that frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "inventory_fixture.h"

namespace wq::inventory {
namespace {

using testing::InventoryGame;
using testing::save_with;

std::string text_of(const engine::Node* node) { return node && node->text ? node->text->text : "<none>"; }

TEST(InventoryRefresh, DerivedLabelsSpeakTheHerosLanguage) {
  struct Case {
    const char* lang;
    const char* attack;
    const char* defense;
    const char* health;
  };
  // The figures are the same in each row: attack is 25 of the hero's own plus 75 from the weapon
  // total, defense is the saved 10 plus 20 from armor00.
  const Case cases[] = {
      {"rus", "Атака: 100", "Защита: 30", "Здоровье: 250"},
      {"eng", "Attack: 100", "Defense: 30", "Health: 250"},
      {"portu", "Ataque: 100", "Proteção: 30", "Saúde: 250"},
      {"spa", "Ataque: 100", "Proteccion: 30", "Salud: 250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    state::Save save = save_with({}, {"sword00", "armor00"});
    save.lang = c.lang;
    save.stat_defense = 10;
    InventoryGame game(save);
    game.frames(1);
    const Wiring& w = game.inventory().wiring();
    EXPECT_EQ(text_of(w.text_data[0]), c.attack);
    EXPECT_EQ(text_of(w.text_data[1]), c.defense);
    EXPECT_EQ(text_of(w.text_data[2]), c.health);
  }
}

TEST(InventoryRefresh, AnUnknownLanguageLeavesOnlyTheDerivedLabelsAlone) {
  state::Save save = save_with({}, {"sword00"});
  save.lang = "none";
  // The values all differ, so two labels swapped by mistake would show.
  save.money = 1234;
  save.lvl = 7;
  save.stats = 3;
  save.power = 11;
  save.agility = 12;
  save.intellect = 13;
  save.stamina = 14;
  save.stat_attack = 40;
  InventoryGame game(save);
  const Wiring& w = game.inventory().wiring();
  // A marker text: if it is still there after the frame, the refresh left the label alone.
  w.text_data[0]->set_text("as the scene had it");
  game.frames(1);

  // The language affects only the wording; the value is still worked out as 40 of the hero's own,
  // 10 bare-handed and 65 from sword00.
  EXPECT_EQ(game.load().attack, 40 + 10 + 65);
  EXPECT_EQ(text_of(w.text_data[0]), "as the scene had it");
  EXPECT_EQ(text_of(w.text_info[0]), "1234");
  EXPECT_EQ(text_of(w.text_info[1]), "7\nlvl");
  // In the order of the labels: free points, power, agility, intellect, stamina.
  const char* stats[] = {"3", "11", "12", "13", "14"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(text_of(w.text_stats[i]), stats[i]) << i;
  EXPECT_TRUE(w.button_stats[0]->button->interactable());
}

// Labels are formatted only when what they show changed: each change still shows on the next frame.
TEST(InventoryRefresh, LabelsFollowEachChangeOnTheNextFrame) {
  InventoryGame game(save_with({}, {}));
  // Lets the labels settle first, so each later change has to be noticed on its own.
  game.frames(3);
  const Wiring& w = game.inventory().wiring();
  state::Load& load = game.load();
  struct Case {
    const char* label;
    std::function<void()> change;
    const engine::Node* node;
    const char* shown;
  };
  // The rows share one game and build on each other: the Spanish label shows 100 because the row
  // before raised stat_attack to 90. The language rows change no number, so a refresh that watched
  // only the numbers would miss them.
  const Case cases[] = {
      {"money", [&] { load.money = 42; }, w.text_info[0], "42"},
      {"level", [&] { load.lvl = 3; }, w.text_info[1], "3\nlvl"},
      {"free points", [&] { load.stats = 9; }, w.text_stats[0], "9"},
      {"stamina", [&] { load.stamina = 21; }, w.text_stats[4], "21"},
      {"attack", [&] { load.stat_attack = 90; }, w.text_data[0], "Attack: 100"},
      {"language", [&] { load.lang = "spa"; }, w.text_data[0], "Ataque: 100"},
      {"language back", [&] { load.lang = "eng"; }, w.text_data[2], "Health: 250"},
  };
  for (const Case& c : cases) {
    c.change();
    game.frames(1);
    EXPECT_EQ(text_of(c.node), c.shown) << c.label;
  }
}

TEST(InventoryRefresh, ButtonsFollowTheFreePointsAndTheQuest) {
  struct Case {
    int stats;
    int quest_varo;
    bool points_on;
    const char* point_picture;
    bool suit_on;
    const char* suit_picture;
  };
  // The two kinds of button are independent: in the last row a negative point count keeps the
  // point buttons off while the quest step switches the suit on.
  const Case cases[] = {
      {0, 0, false, "stat_point_off", false, "bag_empty"},
      {1, 1, true, "stat_point_on", true, "item_44"},
      {-2, 4, false, "stat_point_off", true, "item_44"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stats);
    state::Save save = save_with({}, {});
    save.stats = c.stats;
    save.quest_varo = c.quest_varo;
    InventoryGame game(save);
    game.frames(1);
    const Wiring& w = game.inventory().wiring();
    for (const engine::Node* button : w.button_stats) {
      EXPECT_EQ(button->button->interactable(), c.points_on);
      EXPECT_EQ(button->picture, c.point_picture);
    }
    EXPECT_EQ(w.button_suit[0]->button->interactable(), c.suit_on);
    EXPECT_EQ(w.button_suit[0]->picture, c.suit_picture);
  }
}

}  // namespace
}  // namespace wq::inventory
