/*
 * Runs the built game as a separate process and checks its exit status, its output and what it
 * leaves in the data folder. Short plays go through run(), which waits for the process to end and
 * hands back status and output together. Tests that need a game alive while something else happens
 * start a wq::testing::Child, feed it lines, and wait for the save or for printed text before they
 * act. Scripts and the `data` folder both sit in the fixture's temporary folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "temp_dir.h"

namespace {

struct Outcome {
  // The exit code, or -1 when the pipe could not be opened or the process did not exit normally;
  // no case here expects -1 from run().
  int status;
  std::string output;
};

// The arguments are the test's own fixed strings and temporary paths.
Outcome run(const std::string& arguments) {
  // A shell parses this line, which is what makes the quoted empty folder name and the
  // `</dev/zero` redirection in the cases below work. Error output is merged in, so one search of
  // the string covers both streams.
  const std::string command = std::string(WQ_BINARY) + " " + arguments + " 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string output;
  // A line longer than the buffer arrives in pieces, which the += joins again.
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
  const int status = pclose(pipe);
  // pclose gives a wait status, not an exit code, so the code has to be unpacked, and just when
  // the process exited by itself.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

using wq::testing::read_file;

// A folder of its own per run, so that builds testing at once on one machine never share one.
class AppBinary : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_ / "data"); }

  // The script lies beside `data`, not in it, so it never shows up when a test lists the data
  // folder. Each call overwrites the same play.txt. The unnamed stream closes at the end of its
  // statement, so the text is on disk before a game is given the path.
  std::string script(const std::string& text) {
    const auto path = dir_ / "play.txt";
    std::ofstream(path) << text;
    return path.string();
  }
  std::string data() const { return (dir_ / "data").string(); }

  // Must stay declared before dir_: members are initialised in declaration order, and dir_ is
  // built from temp_.path.
  wq::testing::TempDir temp_;
  std::filesystem::path dir_ = temp_.path;
};

TEST_F(AppBinary, ScriptRunsHeadlessAndWritesOnlyTheDataFolder) {
  const auto r = run("--headless --data-dir " + data() + " --script " + script("frames 2\nstate\n"));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("\"lvl\":1"), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / "WQ7716.json"));
  std::set<std::string> entries;
  for (const auto& e : std::filesystem::directory_iterator(dir_ / "data"))
    entries.insert(e.path().filename());
  // Comparing the whole set catches an extra file as well as a missing one; the lock file is
  // expected to stay after the game has ended.
  EXPECT_EQ(entries, (std::set<std::string>{"WQ7716.json", "wq.lock"}));  // no temporary file left behind
}

TEST_F(AppBinary, BadScriptLineExitsWithOneAndSaysWhere) {
  const auto r = run("--headless --data-dir " + data() + " --script " + script("frames 1\nwarp 9\n"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("line 2: unknown command 'warp'"), std::string::npos) << r.output;
}

TEST_F(AppBinary, CommandLineMistakesShowTheUsage) {
  struct Case {
    std::string arguments;
    int status;
    std::string says;
  };
  // Status 2 goes with mistakes in the arguments, 1 with a script that cannot be used, 0 with a
  // plain request for help. /dev/zero never ends: as a path it is refused for its file type, as
  // standard input it has to be stopped by the line limit, or the test would hang.
  const Case cases[] = {
      {"--help", 0, "usage: wq"},
      {"--headless", 2, "--headless needs --script"},
      {"--seed x --headless --script -", 2, "--seed takes a whole number"},
      {"--bogus", 2, "unknown argument '--bogus'"},
      {"--headless --script " + (dir_ / "missing.txt").string(), 1, "cannot read the script"},
      {"--headless --script " + dir_.string(), 1, "not a regular file"},
      {"--headless --script /dev/zero", 1, "not a regular file"},
      {"--headless --script - </dev/zero", 1, "line 1: longer than 64 KiB"},
      {"--headless --data-dir '' --script -", 2, "--data-dir needs a folder name"},
  };
  for (const auto& c : cases) {
    // The fixture's folder comes last, so a case's own empty --data-dir has to be refused even
    // though a usable one follows it.
    const auto r = run(c.arguments + " --data-dir " + data());
    EXPECT_EQ(r.status, c.status) << c.arguments << ": " << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.arguments << ": " << r.output;
  }
}

// Each command the README's list of driver commands names, as it writes it, is in the help.
TEST_F(AppBinary, TheHelpNamesEveryDriverCommandOfTheReadme) {
  const auto r = run("--help");
  ASSERT_EQ(r.status, 0) << r.output;
  std::string help = r.output;
  // The help may break a command across two lines; with newlines turned into spaces the search
  // still finds it.
  std::replace(help.begin(), help.end(), '\n', ' ');
  std::istringstream readme(read_file(WQ_TEST_DIR "/../README.md"));
  const std::regex command("`([a-z]+[^`]*)`");
  std::vector<std::string> commands = {"ads delay S"};
  for (std::string line; std::getline(readme, line);) {
    // The list's entries: "  - `frames N`, `seconds S`: ..."
    if (line.rfind("  - `", 0) != 0) continue;
    // Keeps the part up to the backquote before the first colon, so commands quoted in the
    // explanation are not collected. Without such a colon npos + 1 wraps to 0, the head is empty
    // and the line adds nothing.
    const std::string head = line.substr(0, line.find("`:") + 1);
    for (std::sregex_iterator m(head.begin(), head.end(), command), end; m != end; ++m)
      commands.push_back((*m)[1]);
  }
  // Without this an unreadable or reworded README would leave the loop below almost nothing to
  // check. One of the 12 is the entry put in by hand above.
  EXPECT_GE(commands.size(), 12U) << "the README's list was not found";
  for (const std::string& c : commands)
    EXPECT_NE(help.find(c), std::string::npos) << c << " in\n" << r.output;
}

TEST_F(AppBinary, OneGamePerDataFolderWhateverBecomesOfItsLockFile) {
  const auto save = dir_ / "data" / "WQ7716.json";
  const auto lock = dir_ / "data" / "wq.lock";
  struct Case {
    const char* what;
    // Applied while the first game is still running and holding the folder.
    std::function<void()> change;
  };
  const Case cases[] = {
      {"left alone", [] {}},
      {"removed", [&] { std::filesystem::remove(lock); }},
      {"replaced by a dangling link",
       [&] {
         std::filesystem::remove(lock);
         std::filesystem::create_symlink(dir_ / "nowhere" / "wq.lock", lock);
       }},
  };
  for (const auto& c : cases) {
    // With the old save gone, the wait below can end just on a file that this round's first game
    // wrote.
    std::filesystem::remove(save);
    {
      wq::testing::Child first({"--headless", "--data-dir", data(), "--script", "-"});
      ASSERT_TRUE(first.started());
      first.send("frames 1\n");
      ASSERT_TRUE(wq::testing::wait_for_file(save)) << c.what;
      const std::string bytes = read_file(save);
      c.change();

      const auto second = run("--headless --data-dir " + data() + " --script " + script("frames 5\nstate\n"));
      EXPECT_EQ(second.status, 1) << c.what << ": " << second.output;
      EXPECT_NE(second.output.find("another game is running on this data folder (" + data() + ")"),
                std::string::npos)
          << c.what << ": " << second.output;
      // No state was printed, so the second game stopped before playing its script; the unchanged
      // bytes below show that it did not save either.
      EXPECT_EQ(second.output.find("\"lvl\""), std::string::npos) << c.what << ": " << second.output;
      EXPECT_EQ(read_file(save), bytes) << c.what;

      // The first game plays on, then a game whose holder died opens the folder.
      EXPECT_TRUE(first.send("frames 3\n")) << c.what;
      first.kill();
      // Waiting for the killed process makes sure that it is gone before the next game tries the
      // folder.
      first.wait();
    }
    const auto next = run("--headless --data-dir " + data() + " --script " + script("frames 1\nstate\n"));
    EXPECT_EQ(next.status, 0) << c.what << ": " << next.output;
    EXPECT_NE(next.output.find("\"lvl\":1"), std::string::npos) << c.what << ": " << next.output;
  }
}

TEST_F(AppBinary, AScriptThatFailsWhenReadIsRefusedBeforeTheDataFolder) {
  // On Linux this path looks like a regular file and opens, but reading from its start fails. The
  // data folder named here does not exist yet, so its absence afterwards shows that the script was
  // read first.
  const auto r = run("--headless --data-dir " + data() + "/unread --script /proc/self/mem");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("cannot read the script '/proc/self/mem': Input/output error"), std::string::npos)
      << r.output;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / "unread"));
}

// A coin pack credited in the game's last frame: the store was told the
// purchase is complete, so the coins must reach the file however it ends.
TEST_F(AppBinary, EveryOrderlyEndSavesTheLastChangeAndTidiesTheFolder) {
  const auto save = dir_ / "data" / "WQ7716.json";
  const std::string buy =
      "frames 2\npress Invent\npress Handler_OpenMarket\npress BuyConsumable0\nframes 1\n";
  struct Case {
    int signal;        // 0: the script ends
    const char* then;  // what the game is doing when it is told
  };
  const Case cases[] = {
      {0, ""}, {SIGTERM, ""}, {SIGINT, ""}, {SIGHUP, ""}, {SIGTERM, "seconds 86400\n"},
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.signal) + " " + c.then;
    wq::testing::write_file(save, R"({"tutorial":10,"lang":"eng","money":100})");
    wq::testing::Child game({"--headless", "--data-dir", data(), "--script", "-"}, true);
    ASSERT_TRUE(game.started());
    game.send(buy + "state\n" + c.then);
    // Waiting for the printed 8100 (100 in the save plus 8000 from the pack) makes sure that the
    // purchase was credited before the game is told to end.
    ASSERT_NE(game.read_until("\"money\":8100").find("\"money\":8100"), std::string::npos) << what;
    // Saved on the frame after a change, which never comes.
    if (*c.then == '\0') {
      EXPECT_EQ(nlohmann::json::parse(read_file(save))["money"], 100) << what;
    }
    if (c.signal == 0) {
      game.close_input();
      EXPECT_EQ(game.wait(), 0) << what;
    } else {
      game.kill(c.signal);
      game.wait();
      // The game must end by the signal itself, not with an exit code, and still have saved first.
      EXPECT_EQ(game.ended_by(), c.signal) << what;
    }
    EXPECT_EQ(nlohmann::json::parse(read_file(save))["money"], 8100) << what;
    EXPECT_EQ(wq::testing::names_in(dir_ / "data"), (std::set<std::string>{"WQ7716.json", "wq.lock"}))
        << what;
  }
}

}  // namespace
