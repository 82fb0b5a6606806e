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

// What another program or an unlucky user may do to the lock file while a
// game holds the folder; none of it lets a second game in.
TEST(EngineStorage, TheFolderStaysHeldWhateverBecomesOfTheLockFile) {
  TempDir dir;
  const auto file = dir.path / "game.lock";
  FolderLock first = FolderLock::take(dir.path, "game.lock");
  ASSERT_EQ(first.state(), FolderLock::State::held);
  std::filesystem::remove(file);
  EXPECT_EQ(FolderLock::take(dir.path, "game.lock").state(), FolderLock::State::busy);
  std::filesystem::create_symlink(dir.path / "gone" / "game.lock", file);
  EXPECT_EQ(FolderLock::take(dir.path, "game.lock").state(), FolderLock::State::busy);

  first.release();
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  // A lock file that cannot be made is no reason to play unlocked.
  FolderLock second = FolderLock::take(dir.path, "game.lock");
  EXPECT_EQ(second.state(), FolderLock::State::held) << second.error();
  EXPECT_EQ(FolderLock::take(dir.path, "game.lock").state(), FolderLock::State::busy);
}

// A save the player linked elsewhere keeps its link; the file it leads to gets
// the record, written atomically beside it.
TEST(EngineStorage, AWriteGoesThroughLinksToWhereTheyLead) {
  struct Case {
    const char* what;
    std::string link;  // to "away/<file>", from inside the folder
    bool exists;       // whether the file it leads to is there before
  };
  const Case cases[] = {
      {"relative", "../away/save.json", true},
      {"absolute", "", true},
      {"to a file not made yet", "../away/save.json", false},
      {"through another link", "second", true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const auto folder = dir.path / "data";
    const auto away = dir.path / "away" / "save.json";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(away.parent_path());
    if (c.exists) write_file(away, "old");
    const std::string link = c.link.empty() ? away.string() : c.link;
    if (link == "second") std::filesystem::create_symlink("../away/save.json", folder / "second");
    std::filesystem::create_symlink(link, folder / "save.json");

    DirStorage storage(folder);
    ASSERT_TRUE(storage.write_atomic("save.json", "new")) << c.what;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "save.json")) << c.what;
    EXPECT_EQ(read_file(away), "new") << c.what;
    EXPECT_EQ(names_in(away.parent_path()), (std::set<std::string>{"save.json"})) << c.what;
    EXPECT_TRUE(storage.unchanged_since_last_write("save.json")) << c.what;
  }
}

// Links that lead in a circle hold no record: the one in the folder gives way to a file.
TEST(EngineStorage, ALoopOfLinksIsReplacedInTheFolder) {
  TempDir dir;
  std::filesystem::create_symlink("other", dir.path / "save.json");
  std::filesystem::create_symlink("save.json", dir.path / "other");
  DirStorage storage(dir.path);
  ASSERT_TRUE(storage.write_atomic("save.json", "new"));
  EXPECT_FALSE(std::filesystem::is_symlink(dir.path / "save.json"));
  EXPECT_EQ(read_file(dir.path / "save.json"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path / "other"));
}

}  // namespace
}  // namespace wq::engine
