/*
 * Kills a running game at arbitrary moments, a hundred times over, and checks that the save is a
 * whole record after each kill. The play keeps changing the save, so some kills can land in the
 * middle of a write. Each round also checks that the game cleared the temporaries which the round
 * before had left, and a last undisturbed run does so for the final kill.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "state/save.h"
#include "temp_dir.h"

namespace {

using wq::testing::names_in;
using wq::testing::read_file;

// Tells whether the save was replaced by a new file instead of being written in place: a
// replacement has another inode number. Gives 0 when there is no such file.
ino_t inode_of(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A hero strong enough to wear the knife in the bag; every cycle of the play
// puts it on and takes it off, so the save changes every few frames.
wq::state::Save hero_with_a_knife() {
  wq::state::Save save;
  save.tutorial = 10;
  save.lang = "eng";
  save.lvl = 20;
  save.power = save.agility = save.intellect = save.stamina = 100;
  save.item = {"knife00"};
  return save;
}

std::set<std::string> temporaries_in(const std::filesystem::path& dir) {
  std::set<std::string> found;
  for (const auto& name : names_in(dir)) {
    if (name != "WQ7716.json" && name != "wq.lock") found.insert(name);
  }
  return found;
}

TEST(AppKill, ASaveKilledMidWriteIsAWholeRecordAndItsTemporaryGoesAtTheNextStart) {
  wq::testing::TempDir dir;
  const auto data = dir.path / "data";
  const auto save_path = data / "WQ7716.json";
  std::filesystem::create_directories(data);
  std::string play = "press City\n";
  // 3000 cycles of 8 frames make 24000, meant to outlast the wait and the delay before the kill.
  for (int cycle = 0; cycle < 3000; ++cycle) {
    play +=
        "press knife00\nframes 2\npress item_e\nframes 2\npress knife00R\nframes 2\npress item_r\nframes 2\n";
  }
  wq::testing::write_file(dir.path / "play.txt", play);
  const std::string start = wq::state::to_json(hero_with_a_knife());

  // A fixed seed, so every run draws the same delays, from 0 to 30 ms.
  std::mt19937 random(20261230);
  std::uniform_int_distribution<int> delay_us(0, 30000);
  std::set<std::string> left_by_last_kill;
  int kills_leaving_a_temporary = 0;
  for (int kill = 0; kill < 100; ++kill) {
    wq::testing::write_file(save_path, start);
    // Must be taken before the game starts, or its first write could be missed.
    const ino_t before = inode_of(save_path);
    wq::testing::Child game(
        {"--headless", "--data-dir", data.string(), "--script", (dir.path / "play.txt").string()});
    ASSERT_TRUE(game.started());
    // Once the game has written, it has started and cleared the folder. (Asked
    // once: a later write may take the old file's freed inode number again.)
    bool wrote = false;
    // Gives up after 2000 waits of 5 ms, about ten seconds.
    for (int wait = 0; wait < 2000 && !wrote; ++wait) {
      wrote = inode_of(save_path) != before;
      if (!wrote) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(wrote) << "kill " << kill << ": the game never wrote";
    for (const auto& name : left_by_last_kill) {
      EXPECT_FALSE(std::filesystem::exists(data / name)) << "kill " << kill << ": " << name << " still there";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    game.kill();
    // -1 means that the game did not exit by itself; an exit code here would mean the kill came
    // too late to test anything.
    EXPECT_EQ(game.wait(), -1) << "kill " << kill << ": the play ended before the kill";

    std::vector<std::string> notes;
    const auto save = wq::state::parse_save(read_file(save_path), &notes);
    ASSERT_TRUE(save) << "kill " << kill << ": " << read_file(save_path);
    // The message is built just when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(notes.empty()) << "kill " << kill << ": " << notes.front();
    left_by_last_kill = temporaries_in(data);
    if (!left_by_last_kill.empty()) ++kills_leaving_a_temporary;
  }

  wq::testing::write_file(dir.path / "short.txt", "frames 1\n");
  wq::testing::Child last(
      {"--headless", "--data-dir", data.string(), "--script", (dir.path / "short.txt").string()});
  last.close_input();
  EXPECT_EQ(last.wait(), 0);
  EXPECT_EQ(names_in(data), (std::set<std::string>{"WQ7716.json", "wq.lock"}));
  // Recorded, not checked: whether a kill falls within a write is a matter of timing.
  RecordProperty("kills_leaving_a_temporary", kills_leaving_a_temporary);
}

}  // namespace
