/*
 * Checks the dungeon fight from single rolls to whole runs: strike bands, damage, timing, waves,
 * pay and what a restart does to an unfinished run. The band test calls plain functions, while the
 * others boot a DungeonGame, script its "attack" and "dodge" random streams, and move time on or
 * call clip handlers by name. Results are read from the game's load() and from the nodes in the
 * dungeon's wiring(). Rolls have to be scripted before the frame or press that draws them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "dungeon_fixture.h"
#include "dungeons/bands.h"

namespace wq::dungeons {
namespace {

using testing::DungeonGame;
using testing::english_save;

// Rolls under `miss` miss, then under `critical` hit twice; the dodge is under `dodge`.
struct BandCase {
  // The limits are half-open ranges over rolls 0 to 99. At agility 25 the first strike misses on 0
  // to 4, is critical on 5 to 29 and hits on 30 to 99, and rolls 0 to 24 dodge.
  int agility;
  int miss;
  int critical;
  int second_miss;
  int second_critical;
  int dodge;
};

// Neighbours such as 9 and 10, 24 and 25, 44 and 45 stand on either side of a step. From agility
// 25 the first strike's critical limit grows (30, 45, 50), while the second strike's stays at 25.
// Agility 50 gives the same limits as 45.
const BandCase kBands[] = {
    {5, 20, 25, 20, 25, 5},   {9, 20, 25, 20, 25, 5}, {10, 15, 25, 15, 25, 10}, {14, 15, 25, 15, 25, 10},
    {19, 10, 25, 10, 25, 15}, {20, 5, 25, 5, 25, 20}, {24, 5, 25, 5, 25, 20},   {25, 5, 30, 5, 25, 25},
    {44, 5, 45, 5, 25, 40},   {45, 5, 50, 5, 25, 45}, {50, 5, 50, 5, 25, 45},
};

TEST(DungeonBands, EdgesOfEveryBand) {
  for (const BandCase& c : kBands) {
    SCOPED_TRACE(c.agility);
    EXPECT_EQ(first_strike(c.agility, 0), Strike::kMiss);
    // Each limit is tried with the last roll below it and the roll equal to it, so a limit that is
    // off by one fails.
    EXPECT_EQ(first_strike(c.agility, c.miss - 1), Strike::kMiss);
    EXPECT_EQ(first_strike(c.agility, c.miss), Strike::kCritical);
    EXPECT_EQ(first_strike(c.agility, c.critical - 1), Strike::kCritical);
    EXPECT_EQ(first_strike(c.agility, c.critical), Strike::kHit);
    EXPECT_EQ(first_strike(c.agility, 99), Strike::kHit);
    EXPECT_EQ(second_strike(c.agility, c.second_miss - 1), Strike::kMiss);
    EXPECT_EQ(second_strike(c.agility, c.second_miss), Strike::kCritical);
    EXPECT_EQ(second_strike(c.agility, c.second_critical - 1), Strike::kCritical);
    EXPECT_EQ(second_strike(c.agility, c.second_critical), Strike::kHit);
    EXPECT_TRUE(dodged(c.agility, c.dodge - 1));
    EXPECT_FALSE(dodged(c.agility, c.dodge));
  }
  // Agility 50, roll 30: the first strike is critical, the dagger's second one a plain hit.
  EXPECT_EQ(first_strike(50, 30), Strike::kCritical);
  EXPECT_EQ(second_strike(50, 30), Strike::kHit);
}

TEST(DungeonFight, TheEntryIsPressedOncePerRun) {
  DungeonGame game(english_save());
  const Wiring& w = game.dungeon(0)->wiring();
  // enter() shows the panel through the town's handler and then presses the entry button, which
  // must vanish with that press.
  game.enter(0);
  EXPECT_FALSE(w.button_enter[0]->active());
  EXPECT_TRUE(w.object_enemy[0]->visible());
  EXPECT_FLOAT_EQ(w.slider_enemy[5]->bar->value(), 1600);
  EXPECT_FALSE(w.object_reward[0]->active());
  // The next run's entry clip offers the entry again, with no enemy of this run left standing.
  game.call("Game.Dung0");
  EXPECT_TRUE(w.button_enter[0]->active());
  EXPECT_FALSE(w.object_enemy[0]->active());
}

struct FloorCase {
  int dungeon;
  // Taken off a base of 40 for dungeon 0's first enemy and 100 for dungeon 1's. The floor of ten
  // applies only when nothing is left: defense 39 still costs 40 - 39 = 1, but 40 and 60 cost 10.
  int stat_defense;
  int cost;
};

TEST(DungeonFight, FirstLandedStrikeCostsBaseLessDefenseWithAFloorOfTen) {
  const FloorCase cases[] = {{0, 35, 5},  {0, 39, 1}, {0, 40, 10}, {0, 60, 10},
                             {0, 10, 30}, {1, 99, 1}, {1, 250, 10}};
  for (const FloorCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.stat_defense) + " in dungeon " + std::to_string(c.dungeon));
    state::Save save = english_save();
    save.stat_defense = c.stat_defense;
    save.curHealth = 250;
    DungeonGame game(save);
    // Roll 99 lies above every dodge limit in the band table, so this strike lands.
    game.rolls(game.table(c.dungeon).dodge_stream, {99});
    game.enter(c.dungeon);
    // Just past the first strike at 2 seconds and well before the second at 3.5, so exactly one
    // cost is taken.
    game.seconds(2.1F);
    EXPECT_EQ(game.load().curHealth, 250 - c.cost);
    EXPECT_EQ(game.dungeon(c.dungeon)->damage(), c.cost);
  }
  // An edited save's defense far below zero: the strike costs all there is, it never heals.
  state::Save save = english_save();
  // 40 less this value doesn't fit in 32 bits. The damage has to stop at the largest int32 instead
  // of wrapping to a negative number, and health then stops at 0.
  save.stat_defense = std::numeric_limits<int32_t>::min();
  DungeonGame game(save);
  game.rolls(game.table(0).dodge_stream, {99});
  game.enter(0);
  game.seconds(2.1F);
  EXPECT_EQ(game.dungeon(0)->damage(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(game.load().curHealth, 0);
}

TEST(DungeonFight, StrikesComeTwoSecondsInThenEveryOneAndAHalf) {
  DungeonGame game(english_save());
  game.rolls("Dung0.dodge", std::vector<int>(20, 99));
  game.enter(0);
  EXPECT_EQ(game.load().enemy, "goblin0");
  EXPECT_TRUE(game.load().anim_play);
  // The waits add up to 1.9, 2.1, 3.6 and 13.5 seconds. Strikes of 30 fall at 2, 3.5, 5 and so on;
  // by 13.5 there have been eight, which leaves 250 - 240 = 10.
  const std::pair<float, int> marks[] = {{1.9F, 250}, {0.2F, 220}, {1.5F, 190}, {9.9F, 10}};
  for (const auto& [wait, health] : marks) {
    game.seconds(wait);
    EXPECT_EQ(game.load().curHealth, health);
  }
  EXPECT_EQ(game.clips(0).back(), "Dung0_enemy0_dmg0");
  // The ninth strike, at 14 seconds, takes 30 from the last 10: health stops at 0, and the clip is
  // dmg1 instead of dmg0.
  game.seconds(1.0F);
  EXPECT_EQ(game.load().curHealth, 0);
  EXPECT_EQ(game.clips(0).back(), "Dung0_enemy0_dmg1");
  // The fallen hero is struck no more.
  EXPECT_FALSE(game.load().anim_play);
}

TEST(DungeonFight, AWaitWithoutStrikesEndsInAStrikeAtOnce) {
  DungeonGame game(english_save());
  game.rolls("Dung0.dodge", {99, 99});
  // Shows the panel without pressing the entry, so the timer runs out while no enemy may strike.
  game.call("Game.Dung0");
  game.seconds(10);
  EXPECT_EQ(game.load().curHealth, 250);
  game.call("Dung0.Dung_enemy0_true");
  game.frames(1);
  EXPECT_EQ(game.load().curHealth, 220);
  // The strike sets the timer anew, so the long wait isn't paid back with a burst of strikes.
  EXPECT_FLOAT_EQ(game.dungeon(0)->timer_float(), 2.5F);
}

TEST(DungeonFight, OtherIdsStrikeNoOne) {
  for (const char* enemy : {"boss0", "boss", "enemy0"}) {
    SCOPED_TRACE(enemy);
    DungeonGame game(english_save());
    // Set directly, without entering: these ids belong to no wave, though "boss0" and "boss" are
    // what follows the last wave of each dungeon.
    game.load().enemy = enemy;
    game.load().anim_play = true;
    // Twice the wait before a first strike, so a strike by one of these ids would show in the
    // health.
    game.seconds(4);
    EXPECT_EQ(game.load().curHealth, 250);
    EXPECT_TRUE(game.clips(0).empty());
    EXPECT_TRUE(game.clips(1).empty());
    // The roll and the picture are renewed every frame once the timer is out.
    EXPECT_LT(game.dungeon(0)->timer_float(), 1.0F);
    EXPECT_TRUE(game.dungeon(0)->wiring().image_dmg[0]->picture.has_value());
  }
}

TEST(DungeonFight, TheOtherDungeonsEnemyStrikesThroughItsOwnDungeonOnly) {
  DungeonGame game(english_save());
  game.rolls("Dung1.dodge", {99});
  game.load().enemy = "chitin2";
  game.load().anim_play = true;
  game.seconds(2.1F);
  EXPECT_EQ(game.load().curHealth, 250 - 130);
  // The whole log is compared, so a second clip would fail the test too.
  EXPECT_EQ(game.clips(1), std::vector<std::string>{"Dung1_enemy2_dmg0"});
  EXPECT_TRUE(game.clips(0).empty());
}

struct StrikeCase {
  const char* weapon;
  std::vector<int> rolls;
  const char* clip;
  // Attack 35 gives 400 - 35 = 365 for a hit and 400 - 70 = 330 for a critical. The knife's hit
  // and critical together take 105 and leave 295.
  float bar_after;  // goblin0's 400 against attack 35
  const char* picture;
};

TEST(DungeonFight, HeroStrikesByWeaponAndRoll) {
  // The rolls fit the band for agility below 10: 19 misses, 20 and 22 are critical, 30 is a plain
  // hit. Only the knife draws a second roll, and its picture is that of the second blow.
  const StrikeCase cases[] = {
      {"none", {30}, "Dung0_enemy0_atk2", 365, "strike_hit"},
      {"sword", {20}, "Dung0_enemy0_atk2", 330, "strike_critical"},
      {"axe", {19}, "Dung0_enemy0_atk1", 400, "strike_miss"},
      // The dagger's second blow, midway through its clip.
      {"knife", {30, 22}, "Dung0_enemy0_atk3", 295, "strike_critical"},
  };
  for (const StrikeCase& c : cases) {
    SCOPED_TRACE(c.weapon);
    DungeonGame game(english_save());
    game.enter(0);
    game.load().type_weapon = c.weapon;
    game.rolls("Dung0.attack", c.rolls);
    Dungeon& dungeon = *game.dungeon(0);
    ASSERT_TRUE(game.press(*dungeon.wiring().object_enemy[0]));
    EXPECT_EQ(game.clips(0).back(), c.clip);
    // While the hero's clip plays the enemy is held back and its button is locked, so one press
    // can't become two strikes.
    EXPECT_FALSE(game.load().anim_play);
    EXPECT_FALSE(dungeon.wiring().object_enemy[0]->button->interactable());
    game.seconds(0.7F);
    EXPECT_FLOAT_EQ(dungeon.wiring().slider_enemy[0]->bar->value(), c.bar_after);
    EXPECT_EQ(dungeon.wiring().image_atk[0]->picture, c.picture);
    // The wave end found the enemy standing and let it strike again.
    EXPECT_TRUE(game.load().anim_play);
    EXPECT_TRUE(dungeon.wiring().object_enemy[0]->button->interactable());
  }
}

TEST(DungeonFight, WaveEndMovesOnOnlyWhenTheBarIsEmpty) {
  DungeonGame game(english_save());
  game.enter(0);
  Dungeon& dungeon = *game.dungeon(0);
  engine::Node& slider = *dungeon.wiring().slider_enemy[0];
  // What eleven plain hits leave: 400 - 11 * 35 = 15.
  slider.set_bar_value(15);
  game.call("Dung0.Goblin0_end");
  EXPECT_EQ(game.load().enemy, "goblin0");
  EXPECT_TRUE(game.load().anim_play);
  // The last plain hit of twelve leaves the bar at 0, not below.
  game.rolls("Dung0.attack", {99});
  game.call("Dung0.Goblin0_start");
  EXPECT_EQ(slider.bar->value(), 0);
  // Called by hand with the bar at 0, this pays the wave's coins and experience and names the next
  // enemy, which may not strike yet.
  game.call("Dung0.Goblin0_end");
  EXPECT_EQ(game.load().enemy, "goblin1");
  EXPECT_FALSE(game.load().anim_play);
  EXPECT_EQ(game.load().loot_money, 100);
  EXPECT_EQ(game.load().curExp, 40);
  EXPECT_EQ(game.clips(0).back(), "Dung0_enemy0_win");
}

// Crits all the way: each wave falls to one strike; every enemy strike is dodged.
void win_run(DungeonGame& game, int d) {
  // With agility 20 a roll of 22 falls in the critical range 5 to 24, and a roll of 0 is under the
  // dodge limit of 20. It is set on the loaded state, after the boot.
  game.load().agility = 20;
  game.rolls(game.table(d).attack_stream, std::vector<int>(6, 22));
  game.rolls(game.table(d).dodge_stream, std::vector<int>(300, 0));
  game.enter(d);
  for (int n = 0; n < kWaves; ++n) {
    ASSERT_TRUE(game.press(*game.dungeon(d)->wiring().object_enemy[static_cast<std::size_t>(n)])) << n;
    // Time for the strike and the win clip to end and the next enemy to come up; without it the
    // next press would not be taken.
    game.seconds(3);
  }
}

struct RunCase {
  int dungeon;
  int coins;
  int experience;
  const char* after_last;
};

TEST(DungeonFight, AWholeRunPaysItsCoinsAndExperience) {
  for (const RunCase& c : {RunCase{0, 1000, 550, "boss0"}, RunCase{1, 2000, 920, "boss"}}) {
    SCOPED_TRACE(c.dungeon);
    state::Save save = english_save();
    // With the bare hand's 10 this makes attack 4400, so one critical takes 8800.
    save.stat_attack = 4390;
    DungeonGame game(save);
    // Starting from zero makes the final experience the run's own.
    game.load().curExp = 0;
    win_run(game, c.dungeon);
    EXPECT_EQ(game.load().loot_money, c.coins);
    EXPECT_EQ(game.load().curExp, c.experience);
    EXPECT_EQ(game.load().enemy, "none");
    EXPECT_EQ(game.load().curHealth, 250);
    EXPECT_TRUE(game.dungeon(c.dungeon)->wiring().object_reward[0]->active());
    EXPECT_TRUE(game.dungeon(c.dungeon)->wiring().button_reward[0]->button->interactable());
    EXPECT_FALSE(game.dungeon(c.dungeon)->wiring().object_enemy[5]->active());
  }
}

// Coins a player could hold at the edge of 32 bits: the run's pay and the exit's hand-over stop there.
TEST(DungeonFight, ARunsCoinsStopAtTheEdgeOfThirtyTwoBits) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const struct {
    int dungeon;
    // The second case passes the edge only at the exit (kMax - 300 plus 1000); the third passes it
    // during the run as well (kMax - 50 plus 2000).
    int32_t money;
    int32_t loot_money;  // pending before the run
  } cases[] = {{0, kMax, 0}, {0, kMax - 300, 0}, {1, kMax - 1, kMax - 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dungeon) + " from " + std::to_string(c.money));
    state::Save save = english_save();
    save.stat_attack = 4390;
    save.money = c.money;
    DungeonGame game(save);
    game.load().loot_money = c.loot_money;
    win_run(game, c.dungeon);
    EXPECT_EQ(game.load().loot_money, c.loot_money == 0 ? (c.dungeon == 0 ? 1000 : 2000) : kMax);
    // The exit hands over everything at once: coins to money, the key to the end of the bag, and
    // the portal up to the dungeon's number plus one.
    ASSERT_TRUE(game.press(*game.dungeon(c.dungeon)->wiring().button_reward[0]));
    EXPECT_EQ(game.load().money, kMax);
    EXPECT_EQ(game.load().loot_money, 0);
    EXPECT_EQ(game.load().item.back(), c.dungeon == 0 ? "subject02" : "subject03");
    EXPECT_EQ(game.load().portal, c.dungeon + 1);
  }
}

struct RestartCase {
  const char* enemy;
  // True for ids of either dungeon, including those after the last wave. Other ids keep both the
  // enemy and anim_play as saved.
  bool ended;
};

TEST(DungeonFight, ARunStoppedMidwayIsOverAtTheNextStart) {
  const RestartCase cases[] = {{"goblin3", true}, {"boss0", true},   {"chitin0", true},
                               {"boss", true},    {"enemy1", false}, {"none", false}};
  for (const RestartCase& c : cases) {
    SCOPED_TRACE(c.enemy);
    state::Save save = english_save();
    save.enemy = c.enemy;
    save.anim_play = true;
    // The boot itself ends the run; no handler is called before the checks.
    DungeonGame game(save);
    EXPECT_EQ(game.load().enemy, c.ended ? "none" : c.enemy);
    EXPECT_EQ(game.load().anim_play, !c.ended);
    EXPECT_EQ(game.run->log.contains("can be entered again"), c.ended);
  }
}

}  // namespace
}  // namespace wq::dungeons
