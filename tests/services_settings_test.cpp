/*
 * Checks the settings built into the program, then the CMake script that vets a settings file. For
 * the script, each case writes a variant of the real file to a temporary directory, runs `cmake
 * -P` on it and compares exit status and message.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "services/settings.h"
#include "temp_dir.h"

namespace wq::services {
namespace {

// Every ad unit is one unit of one chain: a unit id shared by two chains would make one chain's
// result land in the other's slot.
TEST(Settings, AdUnitsAreDistinctAndTheCoinPacksKeepTheirOrder) {
  const Settings& s = settings();
  std::set<std::string_view> units;
  for (const auto* chain : {&s.coin_units, &s.reset_units, &s.gift_units})
    for (std::string_view unit : *chain) units.insert(unit);
  // The set drops repeats, so an id found in two chains would lower the count.
  EXPECT_EQ(units.size(), 21U);
  EXPECT_EQ(s.coin_products[0], "money8000");
  EXPECT_EQ(s.coin_products[1], "money20000");
  EXPECT_EQ(s.coin_products[2], "money50000");
  EXPECT_FALSE(s.game_site.empty());
}

// The configure step's check of a settings file: its exit status and what it said, on one line.
struct Check {
  // The exit code, or -1 when the command could not be started or did not exit normally.
  int status;
  std::string said;
};

Check check_settings(const std::string& text) {
  // Must outlive the command below, which reads the file from this directory.
  wq::testing::TempDir dir;
  const auto file = dir.path / "settings.json";
  wq::testing::write_file(file, text);
  // The pipe carries standard output alone, so error output is folded into it to catch the
  // script's messages.
  const std::string command =
      "cmake -DWQ_SETTINGS_FILE=" + file.string() + " -P " WQ_TEST_DIR "/../cmake/settings.cmake 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string said;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) said += buffer.data();
  const int status = pclose(pipe);
  // CMake wraps long messages over several lines; squeezing each run of white space to one space
  // lets a case search for an unbroken sentence.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::regex_replace(said, std::regex("\\s+"), " ")};
}

// Replaces the first match only. `from` must occur in the text, otherwise `replace` throws
// std::out_of_range.
std::string with(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST(Settings, TheConfigureStepSaysWhatIsWrongWithTheFile) {
  const std::string good = wq::testing::read_file(WQ_TEST_DIR "/../src/services/settings.json");
  // Bad files are made from the good one by a single edit, so nothing else can cause the message.
  // Positions in messages depend on the file's layout: a missing comma is reported where the next
  // key starts. List indexes count from zero, so "gift-4" sits at gift[3].
  const struct {
    std::string text;
    const char* said;  // none: the file passes
  } cases[] = {
      {good, nullptr},
      {with(good, "\"ad_keyword\": \"game\",", "\"ad_keyword\": \"game\""),
       "settings.json is not valid JSON: Line 6, Column 3"},
      {"", "settings.json is not valid JSON: Line 1, Column 1"},
      {"[\"game_site\"]", "settings.json must hold one JSON object, not ARRAY"},
      {with(good, "\"game_site\"", "\"site\""), "settings.json: missing key \"game_site\""},
      {with(good, "\"gift-4\"", "\"coins-1\""),
       "settings.json: ad unit \"coins-1\" is both ad_units.coins[1] and ad_units.gift[3]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    const Check check = check_settings(c.text);
    if (c.said == nullptr) {
      EXPECT_EQ(check.status, 0) << check.said;
    } else {
      EXPECT_NE(check.status, 0);
      EXPECT_NE(check.said.find(c.said), std::string::npos) << check.said;
    }
  }
}

}  // namespace
}  // namespace wq::services
