/*
 * Checks how the game chooses its data folder and how it keeps a second game out of it.
 * open_data_folder gives back either a storage or the text of a refusal; an opening that succeeds
 * also clears temporaries left by an earlier game, so a refused one must not get that far.
 * data_folder_path is tested apart from the disk, with its environment and password lookups passed
 * in as functions.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/data_folder.h"
#include "app/data_folder_path.h"
#include "temp_dir.h"

namespace wq::app {
namespace {

using wq::testing::names_in;
using wq::testing::TempDir;
using wq::testing::write_file;

// The folder an earlier game left when it was killed mid-write.
const std::set<std::string> kLeftBehind = {"WQ7716.json", "WQ7716.json.bad", "WQ7716.json.tmp.x1Y2z3"};

TEST(AppDataFolder, ASecondGameIsRefusedBeforeTouchingTheFolder) {
  TempDir dir;
  for (const auto& name : kLeftBehind) write_file(dir.path / name, name);
  // A lock file that merely exists, left by a game that has ended, must not count as held.
  write_file(dir.path / "wq.lock", "");

  DataFolder first = open_data_folder(dir.path.string());
  ASSERT_TRUE(first.refusal.empty());
  ASSERT_NE(first.storage, nullptr);
  // The temporary is removed, while the save and the `.bad` copy stay.
  EXPECT_EQ(names_in(dir.path), (std::set<std::string>{"WQ7716.json", "WQ7716.json.bad", "wq.lock"}));

  // The first game's own temporary, mid-write, is not the second's to remove.
  write_file(dir.path / "WQ7716.json.tmp.Mid123", "{");
  const DataFolder second = open_data_folder(dir.path.string());
  EXPECT_EQ(second.refusal, "another game is running on this data folder (" + dir.path.string() + ")");
  EXPECT_EQ(second.storage, nullptr);
  EXPECT_TRUE(names_in(dir.path).contains("WQ7716.json.tmp.Mid123"));
}

TEST(AppDataFolder, ALockFileRemovedUnderAGameLetsNoSecondOneIn) {
  TempDir dir;
  DataFolder first = open_data_folder(dir.path.string());
  ASSERT_TRUE(first.refusal.empty());
  // The folder has to stay held although the file that stood for the lock has lost its name.
  std::filesystem::remove(dir.path / "wq.lock");
  const DataFolder second = open_data_folder(dir.path.string());
  EXPECT_EQ(second.refusal, "another game is running on this data folder (" + dir.path.string() + ")");

  // Closing gives the folder up, so the same process can open it again on the next line.
  close_data_folder(first, *first.storage);
  EXPECT_TRUE(open_data_folder(dir.path.string()).refusal.empty());
}

// The place is looked up in a made-up environment, so no test reaches the real home.
TEST(AppDataFolder, WhereTheSaveLivesFollowsTheXdgRules) {
  struct Case {
    std::string data_dir;  // --data-dir
    std::map<std::string, std::string> env;
    std::optional<std::string> password_home;
    std::optional<std::string> folder;
  };
  const std::optional<std::string> none;
  // First match wins: the option, WQ_DATA_DIR, XDG_DATA_HOME plus /wq, HOME plus /.local/share/wq,
  // then the password home with the same ending. An empty value counts as unset. XDG_DATA_HOME and
  // both homes must also be absolute, so "rel" is passed over, while the option may be relative,
  // as "mine" is. With nothing left there is no folder.
  const Case cases[] = {
      {"mine", {{"WQ_DATA_DIR", "/w"}, {"HOME", "/h"}}, "/p", "mine"},
      {"", {{"WQ_DATA_DIR", "/w"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/p", "/w"},
      {"", {{"WQ_DATA_DIR", ""}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/p", "/x/wq"},
      {"", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}, "/p", "/h/.local/share/wq"},
      {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/p", "/h/.local/share/wq"},
      {"", {{"HOME", ""}}, "/p", "/p/.local/share/wq"},
      {"", {}, "/p", "/p/.local/share/wq"},
      {"", {{"HOME", "rel"}}, "/p", "/p/.local/share/wq"},
      {"", {{"XDG_DATA_HOME", "rel"}}, none, none},
      {"", {{"HOME", "rel"}}, "", none},
      {"", {}, "rel", none},
  };
  for (const auto& c : cases) {
    bool asked_password = false;
    // The lookup keeps an unset variable (nullopt) apart from one set to an empty string, since
    // the cases cover both.
    const FolderSources sources{
        [&c](std::string_view name) -> std::optional<std::string> {
          const auto it = c.env.find(std::string(name));
          if (it == c.env.end()) return std::nullopt;
          return it->second;
        },
        [&] {
          asked_password = true;
          return c.password_home;
        },
    };
    Options options;
    options.data_dir = c.data_dir;
    std::string what = c.data_dir;
    for (const auto& [name, value] : c.env) what += " " + name + "=" + value;
    EXPECT_EQ(data_folder_path(options, sources), c.folder) << what;
    // The password database is no business of a game that has a usable HOME.
    const auto home = c.env.find("HOME");
    if (home != c.env.end() && home->second.starts_with('/')) {
      EXPECT_FALSE(asked_password) << what;
    }
  }
}

}  // namespace
}  // namespace wq::app
