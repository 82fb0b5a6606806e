/*
 * Steps the town scene frame by frame and checks what each frame writes into the live record and
 * onto the nodes: levels, bars, labels and the gift offer. Apart from the last test, each one
 * boots a prepared save through HubGame, advances it with frames(), then reads hub.load() for the
 * record and wiring() for the nodes. A value put into the record or a timer shows up after the
 * next frame, so the steps between a write and its check matter. The last test goes through the
 * scripted driver and reads its JSON answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "hub_fixture.h"
#include "scripted_play.h"

namespace wq::hub {
namespace {

using engine::Vec2;
using testing::english;
using testing::HubGame;

// The need is taken from the level before the experience is compared with it. In the row with 299
// points the saved need of 100 is already met, yet the hero stays at level 3 because the frame
// first raises the need to 300. A level-up zeroes curExp and adds 5 to stats, but exp keeps the
// old level's 300 until the second frame makes it 400.
TEST(HubFrame, TheLevelTableSetsTheNeedThenLevelsUpOnceAFrame) {
  const struct {
    int32_t lvl, cur_exp, exp;
    // After one frame, then the need after a second frame.
    int32_t lvl1, cur_exp1, stats1, exp1, exp2;
  } cases[] = {
      {3, 450, 100, 4, 0, 10, 300, 400},        // the surplus is lost
      {3, 299, 100, 3, 299, 5, 300, 300},       // one short
      {9, 900, 100, 10, 0, 10, 900, 1000},      // to the top
      {10, 1234, 100, 10, 999, 5, 1000, 1000},  // held below the need
      {10, 999, 100, 10, 999, 5, 1000, 1000},
      {0, 50, 77, 0, 50, 5, 77, 77},  // outside the table nothing moves
      {11, 5000, 77, 11, 5000, 5, 77, 77},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("lvl " + std::to_string(c.lvl) + " curExp " + std::to_string(c.cur_exp));
    state::Save save = english();
    save.lvl = c.lvl;
    save.curExp = c.cur_exp;
    save.exp = c.exp;
    HubGame hub(save);
    hub.frames(1);
    EXPECT_EQ(hub.load().lvl, c.lvl1);
    EXPECT_EQ(hub.load().curExp, c.cur_exp1);
    EXPECT_EQ(hub.load().stats, c.stats1);
    EXPECT_EQ(hub.load().exp, c.exp1);
    hub.frames(1);
    EXPECT_EQ(hub.load().exp, c.exp2);
  }
}

// The save sets no need: the 700 expected on the experience bars comes from level 7 during the
// frames. The 123 points stay below it, so no level-up disturbs the labels.
TEST(HubFrame, BarsAndLevelLabelsShowTheRecordOnEveryScreen) {
  state::Save save = english();
  save.lvl = 7;
  save.curHealth = 90;
  save.stat_health = 300;
  save.curMana = 40;
  save.mana = 80;
  save.curExp = 123;
  HubGame hub(save);
  hub.frames(2);
  const Wiring& w = hub.game().wiring();
  for (engine::Node* label : w.text_lvl) EXPECT_EQ(HubGame::text(label), "7");
  const struct {
    engine::Node* bar;
    float max, value;
  } bars[] = {
      {w.sliderH_dung[0], 300, 90},      {w.sliderM_dung[0], 80, 40},      {w.sliderE_dung[0], 700, 123},
      {w.sliderH_dung[1], 300, 90},      {w.sliderM_dung[1], 80, 40},      {w.sliderE_dung[1], 700, 123},
      {w.sliderH_inventory[0], 300, 90}, {w.sliderM_inventory[0], 80, 40}, {w.sliderE_inventory[0], 700, 123},
  };
  for (const auto& b : bars) {
    ASSERT_NE(b.bar, nullptr);
    // The bar is an optional part of a node, so its absence must stop the test before the
    // dereferences below.
    ASSERT_TRUE(b.bar->bar);
    EXPECT_EQ(b.bar->bar->max(), b.max) << b.bar->path();
    EXPECT_EQ(b.bar->bar->value(), b.value) << b.bar->path();
  }
  // A value above the maximum stays at the maximum.
  hub.load().curMana = 500;
  hub.frames(1);
  EXPECT_EQ(w.sliderM_inventory[0]->bar->value(), 80);
  hub.load().lvl = 8;
  hub.frames(1);
  EXPECT_EQ(HubGame::text(w.text_lvl[2]), "8");
}

// Frames until the gift icon is next shown or hidden.
int frames_until_icon(HubGame& hub, bool shown, int limit) {
  // A frame runs before the icon is looked at, so the result counts the frames stepped and is at
  // least 1. Reaching the limit without the change gives -1.
  for (int n = 1; n <= limit; ++n) {
    hub.frames(1);
    if (hub.game().wiring().object_event[0]->active() == shown) return n;
  }
  return -1;
}

TEST(HubFrame, TheGiftOfferComesAfterItsWaitAndChangesItsPictureAsItRunsOut) {
  HubGame hub(english());
  Game& game = hub.game();
  engine::Node* icon = game.wiring().object_event[0];
  EXPECT_EQ(game.timer_event2_int, 180);
  EXPECT_FALSE(icon->active());
  // The wait's count reaches 1 after 178 s, and the offer starts on the frame that finds it there.
  const int waited = frames_until_icon(hub, true, 200 * 60);
  // Sixty frames make one second here. The limit of 200 s leaves room beyond the expected 178 s,
  // and the tolerance is two frames.
  EXPECT_NEAR(waited, 178 * 60, 2);
  EXPECT_EQ(game.timer_event_int, 149);
  EXPECT_EQ(game.timer_event2_int, 0);
  EXPECT_EQ(HubGame::picture(icon), "town_gift_full");

  const struct {
    int count;
    const char* picture;
  } bands[] = {
      {101, "town_gift_full"}, {100, "town_gift_half"}, {51, "town_gift_half"}, {50, "town_gift_last"}};
  // The rows must go downwards, because the loop can only wait for a falling count. The equality
  // after it fails if the count ever jumps past a band's edge.
  for (const auto& b : bands) {
    while (game.timer_event_int > b.count) hub.frames(1);
    EXPECT_EQ(game.timer_event_int, b.count);
    hub.frames(1);  // the picture follows the count the frame found
    EXPECT_EQ(HubGame::picture(icon), b.picture) << b.count;
  }
  // About 50 s are left, so a limit of 60 s is enough, and a -1 fails the check. The end of the
  // offer also starts the next wait at 180.
  EXPECT_GT(frames_until_icon(hub, false, 60 * 60), 0);
  EXPECT_EQ(game.timer_event_int, 0);
  EXPECT_EQ(game.timer_event2_int, 180);
}

TEST(HubFrame, TheOfferScreenShowsTheSecondsLeftOrTheLostReward) {
  HubGame hub(english());
  Game& game = hub.game();
  const Wiring& w = game.wiring();
  hub.frames(1);
  EXPECT_FALSE(w.object_action4[0]->active());
  EXPECT_EQ(w.object_action4[1]->position, (Vec2{0, -200}));
  EXPECT_EQ(HubGame::picture(w.object_action4[1]), "town_button_active");
  EXPECT_EQ(HubGame::text(w.text_action4[1]), " Notification! \n\n [The player has lost the reward.]");
  EXPECT_EQ(HubGame::text(w.text_action4[3]), "Close");

  // The wait is held both as a float and as an int, so both are set together. The next frame finds
  // the int at 1 and starts the offer without playing through the whole wait.
  game.timer_event2_float = 1.5F;
  game.timer_event2_int = 1;
  hub.frames(1);
  EXPECT_TRUE(w.object_action4[0]->active());
  EXPECT_EQ(w.object_action4[1]->position, (Vec2{150, -200}));
  EXPECT_EQ(HubGame::picture(w.object_action4[1]), "town_button_inactive");
  EXPECT_EQ(
      HubGame::text(w.text_action4[1]),
      " Notification! \n\n [The system will help the development of the Player.] \n\n [You have been "
      "given a reward.] \n\n Watch the ad to get the reward. \n\n The reward will disappear after 149 sec.");
  EXPECT_EQ(HubGame::text(w.text_action4[3]), "Reject");

  // The gift's reward writes 2 from outside: the offer is over within two frames.
  game.timer_event_float = 2;
  game.timer_event_int = 2;
  hub.frames(2);
  EXPECT_EQ(game.timer_event_int, 0);
  EXPECT_EQ(game.timer_event2_int, 180);
  EXPECT_EQ(HubGame::text(w.text_action4[3]), "Close");

  // Another language code leaves the labels, but the buttons still follow the offer.
  hub.load().lang = "klingon";
  game.timer_event2_int = 1;
  hub.frames(1);
  EXPECT_TRUE(w.object_action4[0]->active());
  EXPECT_EQ(HubGame::text(w.text_action4[3]), "Close");
}

}  // namespace
}  // namespace wq::hub

namespace wq::hub {
namespace {

TEST(HubFrame, TheDriversScreenListsTheBarsInView) {
  state::Save save;
  save.tutorial = 10;
  save.lang = "eng";
  save.curHealth = 100;
  // The frames and press commands print nothing, so the first output line is the answer to screen.
  // It lists three bars, those of the status screen, and leaves out the dungeon ones.
  const auto p = wq::testing::play(save, "frames 1\npress City\nscreen\n");
  ASSERT_EQ(p.status, 0) << p.err;
  const nlohmann::json& bars = p.lines[0]["bars"];
  ASSERT_EQ(bars.size(), 3U);
  EXPECT_EQ(bars[0],
            nlohmann::json({{"path", "canvas/status_screen/health_bar"}, {"value", 100}, {"max", 250}}));
  EXPECT_EQ(bars[1]["path"], "canvas/status_screen/mana_bar");
  EXPECT_EQ(bars[2], nlohmann::json({{"path", "canvas/status_screen/exp_bar"}, {"value", 0}, {"max", 100}}));
}

}  // namespace
}  // namespace wq::hub
