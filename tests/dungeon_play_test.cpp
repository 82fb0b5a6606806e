/*
 * Plays dungeons in the full game through driver scripts, from the map to the fight, the reward
 * panel, the exit and a restart. A Play boots from a save or from an earlier game's storage, takes
 * commands as text and answers with JSON of the state or the screen. Scripted rolls go in ahead of
 * the presses that start the fight, so that its first draws already use them. The restart tests
 * hand one game's folder to a second game and compare what survived.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "booted_game.h"
#include "engine/node.h"
#include "engine/storage.h"
#include "state/save.h"

namespace wq {
namespace {

using Ids = std::vector<std::string>;

// A game played by headless scripts a piece at a time, with a look at the record and the screen between
// the pieces.
class Play : public fixtures::BootedGame {
 public:
  explicit Play(const state::Save& save) : BootedGame(state::to_json(save), 11) {}
  // A new start on the data folder of an earlier game.
  explicit Play(const engine::MemoryStorage& folder) : BootedGame(folder, 11) {}

  // Each look plays one command and takes its first JSON line, so it reads the game as it is now;
  // an older result doesn't follow later commands.
  nlohmann::json state() { return play("state\n").at(0); }
  nlohmann::json screen() { return play("screen\n").at(0); }
  std::vector<std::string> buttons() {
    std::vector<std::string> out;
    // Kept in a variable because the loop walks a part of it: looping over screen()["buttons"]
    // directly would leave the reference pointing into a destroyed temporary.
    const nlohmann::json shown = screen();
    for (const auto& b : shown["buttons"]) out.push_back(b["name"]);
    return out;
  }
  // A reference to the live log, which grows as the game plays on. The path must exist, as the
  // node isn't checked.
  const Ids& clips(const std::string& path) { return scene().canvas().find(path)->clip_log; }
  const engine::MemoryStorage& folder() const { return *storage; }
};

state::Save hero() {
  state::Save save;
  save.tutorial = 10;
  save.lang = "eng";
  return save;
}

// Builds one command line: repeated("Dung0.dodge", 0, 3) gives "rolls Dung0.dodge 0 0 0" and a
// newline, ready to be joined with other commands.
std::string repeated(const std::string& stream, int value, int count) {
  std::string line = "rolls ";
  line += stream;
  for (int i = 0; i < count; ++i) {
    line += ' ';
    line += std::to_string(value);
  }
  line += '\n';
  return line;
}

// The first two presses already set the first enemy; the third starts the fight. The closing
// newline lets more commands be appended.
const char* const kEnter = "press Handler_portal0\npress Handler_dung\npress Dung0_enter\n";

// The reward panel lies over everything else of its dungeon screen and takes the presses meant for it; a
// run leaves the screen by the panel's exit alone.
TEST(DungeonPlay, TheRewardPanelIsOnTopAndTheExitIsTheOnlyWayOut) {
  Play play(hero());
  const engine::Node& canvas = play.run->engine.scene()->canvas();
  for (const char* screen : {"dungeon0", "dungeon1"}) {
    SCOPED_TRACE(screen);
    const engine::Node& panel = *canvas.child(screen);
    // The last child lies on top, so the reward panel must stay last when children are added to
    // the screen.
    const engine::Node& last = *panel.children().back();
    EXPECT_TRUE(last.name().ends_with("_reward"));
    EXPECT_TRUE(last.blocks_presses);
    for (const auto& child : panel.children()) {
      if (child->name() == "Map0") {
        EXPECT_FALSE(child->active());
      }
    }
  }
}

TEST(DungeonPlay, TheDefaultHeroFallsToTheFirstGoblin) {
  Play play(hero());
  // The rolls come first so that even the opening strike draws a 99 and lands.
  play.play(repeated("Dung0.dodge", 99, 20) + kEnter);
  EXPECT_EQ(play.state()["enemy"], "goblin0");
  EXPECT_EQ(play.state()["anim_play"], true);
  // Each wait adds to the ones before: 1.9, 2.1, 3.6, 13.5 and 14.5 seconds in all. Strikes of 30
  // start at 2 seconds and come every 1.5, so eight have landed at 13.5 and the ninth stops health
  // at 0.
  const std::pair<const char*, int> marks[] = {{"seconds 1.9", 250},
                                               {"seconds 0.2", 220},
                                               {"seconds 1.5", 190},
                                               {"seconds 9.9", 10},
                                               {"seconds 1", 0}};
  for (const auto& [wait, health] : marks) {
    play.play(std::string(wait) + "\n");
    EXPECT_EQ(play.state()["curHealth"], health) << wait;
  }
  const Ids& clips = play.clips("Dung0_fight");
  EXPECT_NE(std::find(clips.begin(), clips.end(), "Dung0_enemy0_dmg1"), clips.end());

  // The loss panel comes up only after the fall's clip has had time to run.
  play.play("seconds 1.5\n");
  EXPECT_TRUE(play.shows(" Dungeon not completed. \n\n Participation reward:"));
  const auto buttons = play.buttons();
  EXPECT_NE(std::find(buttons.begin(), buttons.end(), "item"), buttons.end());
  EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "money00"), buttons.end());
  EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "subject00"), buttons.end());
  nlohmann::json s = play.state();
  EXPECT_EQ(s["loot"], Ids{"health00"});
  EXPECT_EQ(s["loot_money"], 0);
  EXPECT_EQ(s["enemy"], "none");

  // Even after a loss the exit moves the consolation item into the bag, but it brings no coins and
  // leaves the portal at 0.
  play.play("press Dung0_exit\n");
  s = play.state();
  EXPECT_EQ(s["item"], Ids{"health00"});
  EXPECT_EQ(s["money"], 0);
  EXPECT_EQ(s["portal"], 0);
  EXPECT_EQ(play.screen()["camera"], (std::vector<float>{0, 0}));
}

// Agility 20 and attack 1600: roll 22 is a critical hit that fells every goblin at once; roll 0 a dodge.
std::string winning_run() {
  // One attack roll for each of the six waves, as each falls to a single strike.
  std::string script = "rolls Dung0.attack 22 22 22 22 22 22\n";
  script += repeated("Dung0.dodge", 0, 300);
  script += kEnter;
  // Presses Goblin0_start to Goblin5_start in turn. The 3 seconds after each press let the wave
  // end and the next goblin appear before it is pressed.
  for (int n = 0; n < 6; ++n) {
    script += "press Goblin";
    script += std::to_string(n);
    script += "_start\nseconds 3\n";
  }
  return script;
}

state::Save strong_hero() {
  state::Save save = hero();
  save.stat_attack = 1590;
  // As every frame saves it: the characteristic points and the bare hand's 10.
  save.attack = 1600;
  save.agility = 20;
  return save;
}

TEST(DungeonPlay, AVictoryBringsTheKeyAndThenTheProgress) {
  Play play(strong_hero());
  play.play(winning_run());
  EXPECT_TRUE(play.shows("System"));
  EXPECT_TRUE(play.shows(" Dungeon successfully completed. \n\n Reward for passing:"));
  EXPECT_TRUE(play.shows("Exit the dungeon"));
  const auto buttons = play.buttons();
  for (const char* slot : {"money00", "subject00", "item"})
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), slot), buttons.end()) << slot;
  // Before the exit the reward is only pending: the loot is listed, but the portal and the quest
  // have not moved.
  nlohmann::json s = play.state();
  EXPECT_EQ(s["loot"], (Ids{"subject00", "subject02"}));
  EXPECT_EQ(s["loot_money"], 1000);
  EXPECT_EQ(s["curHealth"], 250);
  EXPECT_EQ(s["portal"], 0);
  EXPECT_EQ(s["system_quest"], "subject00");

  play.play("press money00\n");
  EXPECT_TRUE(play.shows("1000 coins"));
  // Each card must be closed before the next press, because its backdrop covers the screen and
  // takes presses meant for what lies below.
  play.play("press money00c\n");
  EXPECT_FALSE(play.shows("1000 coins"));
  EXPECT_EQ(play.state()["loot"], (Ids{"subject00", "subject02"}));
  EXPECT_EQ(play.state()["money"], 0);
  play.play("press item\n");
  EXPECT_TRUE(play.shows("Key to the\ndungeon"));
  play.play("press item_c\n");

  // Here the pending reward becomes progress: coins go to money, loot to the bag, the portal opens
  // to 1 and the quest moves on to "subject01".
  play.play("press Dung0_exit\n");
  s = play.state();
  EXPECT_EQ(s["money"], 1000);
  EXPECT_EQ(s["loot"], Ids{});
  EXPECT_EQ(s["loot_money"], 0);
  EXPECT_EQ(s["item"], (Ids{"subject00", "subject02"}));
  EXPECT_EQ(s["subject00"], 1);
  EXPECT_EQ(s["portal"], 1);
  EXPECT_EQ(s["system_quest"], "subject01");
}

TEST(DungeonPlay, AStopBeforeTheExitLosesTheRunButNotTheQuest) {
  Play first(strong_hero());
  // The two extra frames let the finished run reach the storage that the second game starts from.
  first.play(winning_run() + "frames 2\n");
  ASSERT_EQ(first.state()["loot"], (Ids{"subject00", "subject02"}));

  Play again(first.folder());
  nlohmann::json s = again.state();
  EXPECT_EQ(s["portal"], 0);
  EXPECT_EQ(s["system_quest"], "subject00");
  EXPECT_EQ(s["enemy"], "none");
  // The key was still pending at the stop, so it must not turn up in the bag.
  EXPECT_EQ(std::count(s["item"].begin(), s["item"].end(), "subject02"), 0);
  // Without the entry press this only shows the dungeon again, with its first goblin set, which
  // proves the run can be repeated.
  again.play("press Handler_portal0\npress Handler_dung\n");
  EXPECT_EQ(again.state()["enemy"], "goblin0");
}

TEST(DungeonPlay, AStopMidFightEndsTheRunAtTheNextStart) {
  Play first(hero());
  // Half a second past the first strike. No dodge rolls are scripted, so it may land or not; the
  // health is therefore compared with the first game's instead of a fixed number.
  first.play(std::string(kEnter) + "seconds 2.5\n");
  ASSERT_EQ(first.state()["enemy"], "goblin0");
  Play again(first.folder());
  // Long enough for several strikes if the saved fight were still going on.
  again.play("seconds 5\n");
  const nlohmann::json s = again.state();
  EXPECT_EQ(s["enemy"], "none");
  EXPECT_EQ(s["anim_play"], false);
  EXPECT_EQ(s["curHealth"], first.state()["curHealth"]);
  EXPECT_TRUE(again.run->log.contains("can be entered again"));
}

}  // namespace
}  // namespace wq
