/*
 * Plays a saved hero and counts storage writes: none over idle frames, and one for each frame that
 * has a change to save. The count is first taken after two frames, so writes that follow from
 * loading are already in it.
 */
#include <gtest/gtest.h>

#include <string>

#include "inventory_fixture.h"
#include "state/save.h"

namespace wq::inventory::testing {
namespace {

state::Save full_hero() {
  state::Save save = save_with(
      {"health00", "health01", "sword01", "knife00", "axe00", "shield01", "helmet10", "armor10", "boots10",
       "bracers10", "leggings10", "scroll00", "chest00", "subject00", "sword02", "axe01"},
      {"sword00", "shield00", "helmet00", "armor00", "leggings00", "boots00", "bracers00"});
  save.lvl = 10;
  save.power = 40;
  save.agility = 40;
  return save;
}

TEST(StateIdleFrames, AnIdleMainSceneNeverWritesAndAChangeLandsOnTheNextFrame) {
  InventoryGame game(full_hero());
  game.frames(2);
  const int writes = game.storage->writes;
  const std::string before = game.storage->files.at(std::string(state::kSaveFileName));
  game.frames(600);
  EXPECT_EQ(game.storage->writes, writes);

  // A point spent between frames is in the file after the very next one.
  game.load().stats = 1;
  game.frames(1);
  // The handler runs between frames, so the count still shows just the write for stats = 1; the
  // next frame saves power 41 and stats 0 together.
  ASSERT_TRUE(game.call("Handler_power"));
  EXPECT_EQ(game.storage->writes, writes + 1);
  game.frames(1);
  // One write, which also holds the attack the point raised.
  EXPECT_EQ(game.storage->writes, writes + 2);
  const auto on_disk = state::parse_save(game.storage->files.at(std::string(state::kSaveFileName)), nullptr);
  ASSERT_TRUE(on_disk);
  EXPECT_EQ(on_disk->power, 41);
  EXPECT_EQ(on_disk->stats, 0);
  EXPECT_EQ(on_disk->attack, game.load().attack);
  EXPECT_NE(game.storage->files.at(std::string(state::kSaveFileName)), before);
}

}  // namespace
}  // namespace wq::inventory::testing
