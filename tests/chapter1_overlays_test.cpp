/*
 * Plays the parts of chapter one around its story panels: the entry by quest step, the pages, the
 * tap fight, the reward overlay and the end screen. The tests drive a booted game, either by
 * calling a handler by name or by pressing a button as a player would, then read back the camera,
 * the nodes and the loaded state. What a panel's clip drives is checked after play has run some
 * frames or seconds. RewardOverlay brings its game to the open overlay in SetUp, while the
 * EndScreen tests boot from their own saves and then call reach.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_taps.h"
#include "chapter1_fixture.h"
#include "services/settings.h"

namespace wq::story::chapter1::testing {
namespace {

using Camera = std::vector<float>;

// Compared whole with the card's text, so the spaces and line breaks are part of what is expected.
const char* const kSpaFang =
    " Ataque: 120 \n\n Nivel requerido: 10 \n Fuerza requerida: 15 \n Agilidad requerida: 38 \n\n [Tiene un "
    "10%\n de paralizar a un enemigo\n durante 5 seg.] \n\n [Tiene un 20%\n de causar sangrado\n durante 10 "
    "seg.]";

// Below step 2 the start handler leaves both the camera and the half-told panel alone; step 2
// opens the first page, and steps 3 and 4 open page 31, after the dungeon.
TEST(Chapter1Entry, OpensByTheQuestStep) {
  struct Case {
    int quest_varo;
    Camera camera;
  };
  const Case cases[] = {
      {0, {7, 7}}, {1, {7, 7}}, {2, {2000, -10000}}, {3, {64000, -10000}}, {4, {64000, -10000}}};
  for (const Case& c : cases) {
    state::Save save = gate_save();
    save.quest_varo = c.quest_varo;
    ChapterGame game(save);
    game.scene().camera = {7, 7};
    // A panel left part-way: entering again starts the next panel at its first line.
    game.call("Story1");
    game.call("Story1");
    // Story1 has moved the camera to its own panel, so the marker is set again; finding {7, 7}
    // afterwards means that Handler_start moved nothing.
    game.scene().camera = {7, 7};
    game.call("Handler_start");
    EXPECT_EQ(game.camera(), c.camera) << c.quest_varo;
    // Two calls of Story1 tell two lines and leave next() at 2; a start that takes effect puts it
    // back to 0.
    EXPECT_EQ(game.chapter().next(), c.quest_varo >= 2 ? 0 : 2) << c.quest_varo;
  }
}

// The pages stand in a row, but for the golem's fall, which stands apart and leaves its place to the last.
TEST(Chapter1Pages, EachPageIsShownWhereItsScreenStands) {
  // Page n stands at x = 2000 * (n + 1), so page 35 is at 72000. Page 37 would be at 76000 by that
  // rule, but takes the 74000 that page 36 leaves free.
  ChapterGame game(gate_save());
  const struct {
    int page;
    Camera camera;
  } cases[] = {{0, {2000, -10000}}, {35, {72000, -10000}}, {36, {-10000, -20000}}, {37, {74000, -10000}}};
  for (const auto& c : cases) {
    const std::string page = "Insert" + std::to_string(c.page);
    game.call(page);
    EXPECT_EQ(game.camera(), c.camera) << page;
    const engine::Node* screen = game.scene().canvas().find("ch1_page_" + std::to_string(c.page));
    ASSERT_NE(screen, nullptr) << page;
    // The camera is also held against the node's own position, so moving a page's screen without
    // its handler, or the reverse, fails here.
    EXPECT_EQ(screen->position, game.scene().camera) << page;
  }
}

TEST(Chapter1TapFight, TheWindowOpensAndClosesWithThePanelsClip) {
  struct Case {
    int taps;
    Camera after;  // where the continue button leads
  };
  // Twenty taps are the least that win and lead to page 36; nineteen lead to story panel 20, since
  // (30000 - 10000) / 1000 = 20.
  for (const Case& c : {Case{20, {-10000, -20000}}, Case{19, {0, -30000}}}) {
    SCOPED_TRACE(c.taps);
    ChapterGame game(gate_save());
    game.call("Event7");
    game.play("frames 1");
    EXPECT_EQ(game.camera(), (Camera{-2000, -17000}));
    EXPECT_EQ(game.text_of("ch1_event_7/text_click"), "Failure...");
    // A window that is already open gives a null here, so the assertion below stops the test
    // before any tap is counted.
    const engine::Node* tap =
        game.clicker().game_click() ? nullptr : game.scene().canvas().find_path("ch1_event_7/Clicker");
    ASSERT_NE(tap, nullptr);
    EXPECT_FALSE(tap->button->interactable());
    // The window opens half a second into the clip and lasts five seconds, so the longer wait
    // below carries the clip past its end.
    game.play("seconds 0.5");
    EXPECT_TRUE(tap->button->interactable());
    game.press("Clicker", c.taps);
    game.play("frames 1");
    EXPECT_EQ(game.text_of("ch1_event_7/text_click"), "Click!\n" + std::to_string(c.taps) + "/20");
    game.play("seconds 5");
    EXPECT_EQ(game.text_of("ch1_event_7/text_click"), c.taps >= 20 ? "Success!" : "Failure...");
    EXPECT_FALSE(tap->button->interactable());
    game.press("Handler_event7");
    EXPECT_EQ(game.camera(), c.after);
    // Continuing clears the count and the result, so nothing of this fight is left for a later
    // one.
    EXPECT_EQ(game.clicker().click(), 0);
    EXPECT_FALSE(game.clicker().result_click());
  }
}

// The bar under the count shows the share of the window left, by the clip that opens and closes it,
// and only while it is open; then the one button shows the cue that it leads on.
TEST(Chapter1TapFight, TheTimeLeftEmptiesWithThePanelsClip) {
  ChapterGame game(gate_save());
  const engine::Node& panel = *game.scene().canvas().find("ch1_event_7");
  const engine::Node& timer = *panel.find("tap_time");
  const engine::Node& cue = *panel.find_path("Handler_event7/cue");
  game.call("Event7");
  struct Step {
    int frames;
    bool open;
  };
  // The frames add up to 29, 89, 239, 329 and 359: just before the opening, three points inside
  // the window, the last of them close to its end, and one after the closing.
  for (const Step& s : {Step{29, false}, Step{60, true}, Step{150, true}, Step{90, true}, Step{30, false}}) {
    game.play("frames " + std::to_string(s.frames));
    const float clip = panel.clip.time;
    SCOPED_TRACE(clip);
    EXPECT_EQ(timer.visible(), s.open);
    // The window is closed both before and after the fight; the clip's time tells the two apart,
    // as the cue belongs to the second.
    EXPECT_EQ(cue.visible(), !s.open && clip > 5);
    // Drawn from the frame before, so at most a frame's share behind the clip.
    if (s.open) {
      // The window runs from 0.5 to 5.5 on the clip, so at clip time 3 the bar stands at (5.5 - 3)
      // / 5 = 0.5.
      EXPECT_NEAR(timer.bar->value(), (5.5F - clip) / 5, 0.01F);
    }
  }
  game.press("Handler_event7");
  EXPECT_FALSE(timer.visible());
}

// The flag is read once: a second continue after one won window tells the loss.
TEST(Chapter1TapFight, TheOutcomeIsReadOnce) {
  // The clicker's handlers are called directly, so the win comes from the count alone, with no
  // clip played.
  ChapterGame game(gate_save());
  game.scene().call_handler("Ch1_Clicker.Clicker_start");
  for (int i = 0; i < 20; ++i) game.scene().call_handler("Ch1_Clicker.Clicker");
  game.scene().call_handler("Ch1_Clicker.Clicker_end");
  game.call("Handler_event7");
  EXPECT_EQ(game.camera(), (Camera{-10000, -20000}));
  game.call("Handler_event7");
  EXPECT_EQ(game.camera(), (Camera{0, -30000}));
  EXPECT_EQ(game.speaker(), "Varo Teo-Rann");
}

// The call tells the first of panel 13's three lines, two taps tell the others, and the third tap
// opens the overlay with the camera still on the panel.
class RewardOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    game.call("Story13");
    game.taps(3);
  }
  // Null when nothing stands at the path, which is how the tests tell that a card is closed. A
  // second node of the same name is reached with [1].
  engine::Node* card(const std::string& path) {
    return game.chapter().wiring().canvas_reward[0]->find_path(path);
  }
  ChapterGame game{gate_save("spa")};
};

TEST_F(RewardOverlay, TellsTheRewardsOverTheBossPanel) {
  EXPECT_EQ(game.camera(), (Camera{0, -23000}));
  const std::vector<std::string> texts = game.texts();
  for (const char* text : {"Sistema", "La mazmorra se ha completado con éxito.\n\nRecompensa por completar:",
                           "Sal de la mazmorra."}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  }
  // The panel under the overlay takes no taps, and shows no cue that it would.
  EXPECT_FALSE(game.scene().canvas().find_path("ch1_story_13/Story13")->button->interactable());
  EXPECT_FALSE(game.scene().canvas().find_path("ch1_story_13/Story13/cue")->visible());
  // The overlay's button leads on to page 31, and leaving must also undo what the overlay did to
  // the panel: its button and cue come back.
  game.press("Insert31");
  EXPECT_EQ(game.camera(), (Camera{64000, -10000}));
  EXPECT_TRUE(game.scene().canvas().find_path("ch1_story_13/Story13")->button->interactable());
  EXPECT_TRUE(game.scene().canvas().find_path("ch1_story_13/Story13/cue")->visible());
  EXPECT_FALSE(game.scene().canvas().find_path("ch1_story_13/reward")->active());
}

TEST_F(RewardOverlay, EachSlotOpensItsReadOnlyCard) {
  game.play("press item 0");
  ASSERT_NE(card("item_i"), nullptr);
  EXPECT_EQ(card("item_i/I_text")->text->text, "Fang Quessath");
  EXPECT_EQ(card("item_i/item_i2/I_text")->text->text, kSpaFang);
  // The card's height and offset differ by item: 470 at -80 for this long text, 350 at -20 for the
  // second slot's.
  EXPECT_EQ(card("item_i")->size, (engine::Vec2{340, 470}));
  EXPECT_EQ(card("item_i")->position, (engine::Vec2{0, -80}));
  // A card without a button of its own offers no action on the item.
  EXPECT_FALSE(card("item_i")->button);
  game.play("press item_c\nframes 1");
  EXPECT_EQ(card("item_i"), nullptr);
  EXPECT_EQ(card("item_c"), nullptr);

  game.play("press item 1");
  EXPECT_EQ(card("item_i/I_text")->text->text, "Veneno Quessath");
  EXPECT_EQ(card("item_i")->size, (engine::Vec2{340, 350}));
  EXPECT_EQ(card("item_i")->position, (engine::Vec2{0, -20}));
  EXPECT_EQ(card("item_i/item_i2")->size, (engine::Vec2{280, 220}));
}

TEST_F(RewardOverlay, ATapOnACardsOwnPanelLeavesItOpen) {
  for (const char* slot : {"press item 0", "press item 1"}) {
    game.play(slot);
    wq::testing::expect_only_the_backdrop_closes(*game.run, "item_c", "item_i");
  }
}

// Each press of a slot opens one more card; a backdrop closes its own card only. A later showing of the
// overlay makes its slots anew.
TEST_F(RewardOverlay, CardsStackAndTheSlotsAreMadeOnce) {
  // The holder is kept across the second showing below; its children are not, so the slot is
  // looked up anew for each press.
  engine::Node* holder = game.chapter().wiring().object_loot[0];
  game.scene().press(*holder->child("item"));
  game.scene().press(*holder->child("item"));
  ASSERT_NE(card("item_c[1]"), nullptr);
  game.play("press item_c\nframes 1");  // the top one
  EXPECT_NE(card("item_i"), nullptr);
  EXPECT_EQ(card("item_i[1]"), nullptr);

  game.call("Story13_reward");
  game.play("frames 1");
  // One child, not two: the slot of the first showing is gone, not joined by another.
  EXPECT_EQ(holder->children().size(), 1u);
  EXPECT_EQ(game.chapter().wiring().object_loot[1]->children().size(), 1u);
}

class EndScreen : public ::testing::Test {
 protected:
  // Panel 21 has two lines: the call tells the first, one tap the second, and the last tap brings
  // up the exit screen.
  void reach(ChapterGame& game) {
    game.call("Story21");
    game.taps(2);
  }
};

TEST_F(EndScreen, GrantsTheRewardsOnceAndTheExitHandsThemOver) {
  state::Save save = gate_save("spa");
  save.item = {"health00"};
  ChapterGame game(save);
  reach(game);
  EXPECT_EQ(game.text_of("ch1_story_21/exit/title"), "Sistema");
  EXPECT_EQ(game.text_of("ch1_story_21/exit/message"),
            std::string(
                "Se está desarrollando una secuela del juego.\n\nSiga las actualizaciones en el sitio:\n\n") +
                std::string(services::settings().game_site));
  EXPECT_EQ(game.text_of("ch1_story_21/exit/Handler_site/label"), "Sitio del juego");
  EXPECT_EQ(game.text_of("ch1_story_21/exit/Exit_false/label"), "Salir");
  // Reaching the screen moves the quest from step 2 to 3 and only sets the rewards aside in loot;
  // the exit moves them on to item and the quest to 4.
  EXPECT_EQ(game.load().quest_varo, 3);
  EXPECT_EQ(game.load().loot, (std::vector<std::string>{"subject04", "subject05"}));
  // With the panel's button off, a tap beside the exit screen cannot run Story21 again.
  EXPECT_FALSE(game.scene().canvas().find_path("ch1_story_21/Story21")->button->interactable());

  game.press("Handler_site");
  EXPECT_EQ(game.run->browser.opened,
            (std::vector<std::string>{std::string(services::settings().game_site)}));

  game.play("press Handler_exit\nframes 1");
  EXPECT_EQ(game.load().quest_varo, 4);
  EXPECT_EQ(game.load().rightHand, "none");
  EXPECT_EQ(game.load().type_weapon, "none");
  // The item already owned stays first, and the rewards follow in the order they had in loot.
  EXPECT_EQ(game.load().item, (std::vector<std::string>{"health00", "subject04", "subject05"}));
  EXPECT_TRUE(game.load().loot.empty());
  EXPECT_FALSE(game.scene().canvas().find_path("ch1_story_21/exit")->active());
}

// The pending rewards are not saved: the next start finds step 3 and hands them over itself.
TEST_F(EndScreen, AStopBeforeTheExitHandsTheRewardsOverAtTheNextStart) {
  state::Save save = gate_save("spa");
  save.item = {"health00"};
  ChapterGame game(save);
  reach(game);
  game.play("frames 1");
  // Boots a second game from the first one's save file, without pressing the exit. One frame is
  // enough to end as the exit would, at step 4 with both rewards among the items.
  ChapterGame again(game.file());
  again.play("frames 1");
  EXPECT_EQ(again.load().quest_varo, 4);
  EXPECT_EQ(again.load().rightHand, "none");
  EXPECT_EQ(again.load().item, (std::vector<std::string>{"health00", "subject04", "subject05"}));
  EXPECT_TRUE(again.load().loot.empty());
}

// At step 3 or 4 the rewards were granted before, so replaying the ending must leave the step and
// loot alone, yet still show the screen with its way out.
TEST_F(EndScreen, GrantsNothingPastTheOpenStep) {
  for (int step : {3, 4}) {
    ChapterGame game(gate_save("eng"));
    game.load().quest_varo = step;  // a save at step 3 is mended at start-up, so set it here
    reach(game);
    EXPECT_EQ(game.load().quest_varo, step);
    EXPECT_TRUE(game.load().loot.empty());
    EXPECT_EQ(game.text_of("ch1_story_21/exit/Exit_false/label"), "Exit");
    EXPECT_TRUE(game.scene().canvas().find_path("ch1_story_21/exit")->active());
  }
}

}  // namespace
}  // namespace wq::story::chapter1::testing
