#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/data_folder.h"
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
  write_file(dir.path / "wq.lock", "");

  DataFolder first = open_data_folder(dir.path.string());
  ASSERT_TRUE(first.refusal.empty());
  ASSERT_NE(first.storage, nullptr);
  EXPECT_EQ(names_in(dir.path), (std::set<std::string>{"WQ7716.json", "WQ7716.json.bad", "wq.lock"}));

  // The first game's own temporary, mid-write, is not the second's to remove.
  write_file(dir.path / "WQ7716.json.tmp.Mid123", "{");
  const DataFolder second = open_data_folder(dir.path.string());
  EXPECT_EQ(second.refusal, "another game is running on this data folder (" + dir.path.string() + ")");
  EXPECT_EQ(second.storage, nullptr);
  EXPECT_TRUE(names_in(dir.path).contains("WQ7716.json.tmp.Mid123"));
}

}  // namespace
}  // namespace wq::app
