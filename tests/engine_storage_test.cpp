#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/storage.h"
#include "temp_dir.h"

namespace wq::engine {
namespace {

using wq::testing::names_in;
using wq::testing::read_file;
using wq::testing::TempDir;
using wq::testing::write_file;

TEST(EngineStorage, StaleTemporariesGoAndNothingElse) {
  TempDir dir;
  const std::set<std::string> ours = {"save.json.tmp", "save.json.tmp.Ab3xY9", "save.json.tmp.000000"};
  const std::set<std::string> kept = {
      "save.json",           "save.json.bad",
      "save.json.bad.1",     "save.json.tmp.toolong",
      "save.json.tmp.ab-cd", "other.json.tmp.Ab3xY9",
      "save.json.tmp.",      "xsave.json.tmp",
      "save.json.tmpAb3xY9", "save.json.tmp.Ab3xY9.bad",
  };
  for (const auto& name : ours) write_file(dir.path / name, "{");
  for (const auto& name : kept) write_file(dir.path / name, "{}");
  std::filesystem::create_directory(dir.path / "save.json.tmp.Fold3r");

  DirStorage storage(dir.path);
  EXPECT_EQ(storage.remove_stale_temporaries("save.json"), static_cast<int>(ours.size()));
  std::set<std::string> left = kept;
  left.insert("save.json.tmp.Fold3r");
  EXPECT_EQ(names_in(dir.path), left);
  EXPECT_EQ(read_file(dir.path / "save.json"), "{}");
}

TEST(EngineStorage, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  DirStorage storage(dir.path);
  ASSERT_TRUE(storage.write_atomic("save.json", "old"));
  // A folder in the way of the second name makes the rename fail.
  std::filesystem::create_directories(dir.path / "blocked" / "inside");
  EXPECT_FALSE(storage.write_atomic("blocked", "new"));
  EXPECT_EQ(names_in(dir.path), (std::set<std::string>{"blocked", "save.json"}));
  EXPECT_EQ(read_file(dir.path / "save.json"), "old");
}

TEST(EngineStorage, KnowsWhetherTheFileIsStillTheOneItWroteOrRead) {
  TempDir dir;
  DirStorage storage(dir.path);
  EXPECT_FALSE(storage.unchanged_since_last_write("save.json"));  // never written
  ASSERT_TRUE(storage.write_atomic("save.json", "one"));
  EXPECT_TRUE(storage.unchanged_since_last_write("save.json"));

  write_file(dir.path / "new", "two");
  std::filesystem::rename(dir.path / "new", dir.path / "save.json");
  EXPECT_FALSE(storage.unchanged_since_last_write("save.json"));
  EXPECT_EQ(storage.read("save.json"), "two");
  EXPECT_TRUE(storage.unchanged_since_last_write("save.json"));

  write_file(dir.path / "save.json", "three!");  // same file, other size
  EXPECT_FALSE(storage.unchanged_since_last_write("save.json"));
  std::filesystem::remove(dir.path / "save.json");
  EXPECT_FALSE(storage.unchanged_since_last_write("save.json"));
}

TEST(EngineStorage, OneHolderPerFolderUntilItLetsGo) {
  TempDir dir;
  const auto folder = dir.path / "new" / "data";  // made on the way
  {
    FolderLock first = FolderLock::take(folder, "game.lock");
    EXPECT_EQ(first.state(), FolderLock::State::held);
    EXPECT_EQ(FolderLock::take(folder, "game.lock").state(), FolderLock::State::busy);
    FolderLock moved = std::move(first);
    EXPECT_EQ(FolderLock::take(folder, "game.lock").state(), FolderLock::State::busy);
  }
  EXPECT_EQ(FolderLock::take(folder, "game.lock").state(), FolderLock::State::held);

  write_file(dir.path / "file", "");
  const FolderLock nowhere = FolderLock::take(dir.path / "file", "game.lock");
  EXPECT_EQ(nowhere.state(), FolderLock::State::unavailable);
  EXPECT_NE(nowhere.error().find("game.lock"), std::string::npos) << nowhere.error();
}

}  // namespace
}  // namespace wq::engine
