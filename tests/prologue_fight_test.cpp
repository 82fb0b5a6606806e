/*
 * Calls the fight's methods directly and checks what a strike does to health, pictures, clips,
 * timer and experience. The fixture opens the fight and runs a frame first, so a test can use
 * Enemy_start or Enemy_event for the hero's strike, Enemy_dmg for the enemy's and Enemy_end to
 * settle a defeat, without waiting for timers or clips. Chance is scripted: rolls queues values on
 * a named stream and has to come before the strike that draws them. Tests and fight share the
 * record returned by load(), which the tests edit in place to set up health, attack or the current
 * enemy.
 */
#include <gtest/gtest.h>

#include <string>

#include "prologue_fixture.h"

namespace wq::prologue {
namespace {

using testing::PrologueGame;

// A game on panel 73 with the fight panel opened and its bars filled.
struct FightGame : PrologueGame {
  FightGame() : PrologueGame(R"({"lang":"eng","tutorial":9})") {
    intro().Fight();
    run->frame();
  }
  engine::Node& enemy(int n) { return node("fight/Enemy" + std::to_string(n) + "_start"); }
  float health_bar(int n) { return enemy(n).child("enemy_health")->bar->value(); }
  std::string strike_picture(int n) { return enemy(n).child("strike")->picture.value_or(""); }
  std::string last_clip() { return node("fight/fight_anim").clip_log.back(); }
  void rolls(const char* stream, int value) {
    play(std::string("rolls ") + stream + " " + std::to_string(value) + "\n");
  }
};

// One fixed table for both strikes, whatever the hero's agility or weapon.
TEST(PrologueFight, TheHerosStrikeMissesHitsOrHitsTwiceByTheRoll) {
  struct Case {
    int roll;
    const char* picture;
    float health_left;
  };
  // The cases sit on both sides of the table's edges: 0 to 19 misses, 20 to 24 hits twice, 25 to
  // 99 hits once. With the starting attack of 35, enemy 0's 300 falls to 265 on a hit and to 230
  // on a double one.
  for (const Case& c :
       {Case{0, "strike_miss", 300}, Case{19, "strike_miss", 300}, Case{20, "strike_critical", 230},
        Case{24, "strike_critical", 230}, Case{25, "strike_hit", 265}, Case{99, "strike_hit", 265}}) {
    FightGame game;
    game.load().agility = 50;
    game.load().type_weapon = "axe";
    game.rolls("Fight.attack", c.roll);
    game.fight().Enemy_start(0);
    EXPECT_EQ(game.strike_picture(0), c.picture) << c.roll;
    EXPECT_EQ(game.health_bar(0), c.health_left) << c.roll;
    EXPECT_EQ(game.last_clip(), "Enemy0_atk2") << c.roll;

    game.rolls("Fight.attack", c.roll);
    // Enemy 1 starts with 400, so the same roll leaves it 100 above enemy 0: a plain hit gives 400
    // - 35 = 365, which is 265 + 100.
    game.fight().Enemy_event(1);
    EXPECT_EQ(game.health_bar(1), c.health_left + 100) << "the second strike, on enemy 1, plays no clip";
    EXPECT_EQ(game.last_clip(), "Enemy0_atk2");
  }
}

// A fixed 5 in 100 dodge, the enemy's fixed damage whatever the hero's defense, and the fall clip at 0.
TEST(PrologueFight, TheEnemysStrikeLandsForItsDamageUnlessDodged) {
  struct Case {
    const char* enemy;
    int roll;
    int health_before;
    int health_after;
    const char* picture;
    const char* clip;
  };
  // Enemy 0 deals 30 and enemy 1 deals 40. Damage stops at 0, as 10 - 40 shows, and the dmg1 clip
  // goes by the health left, so a hero already at 0 plays it too.
  const Case cases[] = {
      {"enemy0", 4, 250, 250, "enemy_strike_dodged", "Enemy0_dmg0"},
      {"enemy0", 5, 250, 220, "enemy_strike_landed", "Enemy0_dmg0"},
      {"enemy1", 99, 250, 210, "enemy_strike_landed", "Enemy1_dmg0"},
      {"enemy0", 50, 30, 0, "enemy_strike_landed", "Enemy0_dmg1"},
      {"enemy1", 50, 10, 0, "enemy_strike_landed", "Enemy1_dmg1"},
      {"enemy0", 50, 0, 0, "enemy_strike_landed", "Enemy0_dmg1"},
  };
  for (const Case& c : cases) {
    FightGame game;
    game.load().defense = 100;
    game.load().enemy = c.enemy;
    game.load().curHealth = c.health_before;
    game.run->frame();  // the damage follows the enemy
    game.rolls("Fight.dodge", c.roll);
    game.fight().Enemy_dmg();
    EXPECT_EQ(game.load().curHealth, c.health_after) << c.enemy << " " << c.roll;
    EXPECT_EQ(game.node("fight/enemy_strike").picture, c.picture);
    EXPECT_EQ(game.last_clip(), c.clip);
    EXPECT_EQ(game.fight().timer_float(), 2.5F);
  }
}

TEST(PrologueFight, AfterTheFightTheEnemyNeitherHurtsNorResetsItsTimer) {
  FightGame game;
  game.load().enemy = "none";
  game.rolls("Fight.dodge", 50);
  game.fight().Enemy_dmg();
  EXPECT_EQ(game.load().curHealth, 250);
  EXPECT_EQ(game.node("fight/enemy_strike").picture, "enemy_strike_landed");
  // A strike by enemy0 or enemy1 sets 2.5, so another value here shows that the reset was skipped.
  EXPECT_NE(game.fight().timer_float(), 2.5F);

  // The bars still follow the record, and with the fight flag down no strike comes.
  game.load().curExp = 70;
  game.load().anim_play = false;
  game.play("seconds 5\n");
  EXPECT_EQ(game.node("fight/hero_exp").bar->value(), 70);
  EXPECT_EQ(game.load().curHealth, 250);
}

TEST(PrologueFight, AnEnemyFallsAtZeroForItsExperienceAndTheNextOneComes) {
  FightGame game;
  game.fight().Enemy_end(0);
  EXPECT_TRUE(game.load().anim_play) << "still standing: its timer resumes";
  EXPECT_EQ(game.load().enemy, "enemy0");

  game.load().attack = 150;
  // Two plain hits of 150 take enemy 0's 300 to exactly 0, and each strike draws one of the two
  // rolls.
  game.play("rolls Fight.attack 50 50\n");
  game.fight().Enemy_start(0);
  game.fight().Enemy_event(0);
  game.fight().Enemy_end(0);
  EXPECT_FALSE(game.load().anim_play);
  EXPECT_EQ(game.load().enemy, "enemy1");
  EXPECT_EQ(game.load().curExp, 30);
  EXPECT_EQ(game.last_clip(), "Enemy0_win");

  // This is 7 short of the largest int, so enemy 1's 40 would overflow without the cap.
  game.load().curExp = 2147483640;
  game.load().attack = 400;
  game.play("rolls Fight.attack 50\n");
  game.fight().Enemy_start(1);
  game.fight().Enemy_end(1);
  EXPECT_EQ(game.load().enemy, "none");
  EXPECT_EQ(game.load().curExp, 2147483647) << "the experience saturates";
  EXPECT_EQ(game.load().money, 0);
}

// Each enemy's experience comes once per game, however often a restart at the checkpoint replays the fight.
TEST(PrologueFight, EachEnemysExperienceIsPaidOncePerGame) {
  FightGame game;
  // An attack of 400 fells either enemy in one plain hit. Enemy_end has to follow the strike,
  // since it leaves an enemy that still stands in place and pays nothing.
  const auto defeat = [&](int n) {
    game.load().attack = 400;
    game.play("rolls Fight.attack 50\n");
    game.fight().Enemy_start(n);
    game.fight().Enemy_end(n);
  };
  defeat(0);
  EXPECT_EQ(game.load().curExp, 30);
  game.run->frame();
  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE(restart);
    game.restart();
    game.intro().Fight();
    game.run->frame();
    defeat(0);
    defeat(1);
    // The first round adds 0 for enemy 0 and 40 for enemy 1 to the 30 already earned; the second
    // adds nothing, so 70 holds both times.
    EXPECT_EQ(game.load().curExp, 70) << "the second enemy's 40 once, the first's not again";
    EXPECT_EQ(game.load().enemy, "none");
    game.run->frame();
  }
}

TEST(PrologueFight, TheCloseButtonHidesItselfAndSetsTheTimerBack) {
  FightGame game;
  engine::Node& close = game.node("fight/Intro76");
  EXPECT_FALSE(close.active()) << "hidden until the second enemy falls";
  game.fight().Close_active();
  game.fight().Close_enabled(true);
  game.play("seconds 5\n");
  game.press("Intro76");
  EXPECT_FALSE(close.active());
  EXPECT_EQ(game.fight().timer_int(), 3);
  EXPECT_EQ(game.load().tutorial, 10);
}

}  // namespace
}  // namespace wq::prologue
