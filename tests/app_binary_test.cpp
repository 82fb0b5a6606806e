#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Outcome {
  int status;
  std::string output;
};

// The arguments are the test's own fixed strings and temporary paths.
Outcome run(const std::string& arguments) {
  const std::string command = std::string(WQ_BINARY) + " " + arguments + " 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class AppBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("wq-binary-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "data");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string script(const std::string& text) {
    const auto path = dir_ / "play.txt";
    std::ofstream(path) << text;
    return path.string();
  }
  std::string data() const { return (dir_ / "data").string(); }

  std::filesystem::path dir_;
};

TEST_F(AppBinary, ScriptRunsHeadlessAndWritesOnlyTheDataFolder) {
  const auto r = run("--headless --data-dir " + data() + " --script " + script("frames 2\nstate\n"));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("\"lvl\":1"), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / "WQ7716.json"));
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_ / "data")) ++entries;
  EXPECT_EQ(entries, 1U);  // no temporary file left behind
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
  const Case cases[] = {
      {"--help", 0, "usage: wq"},
      {"--headless", 2, "--headless needs --script"},
      {"--seed x --headless --script -", 2, "--seed takes a whole number"},
      {"--bogus", 2, "unknown argument '--bogus'"},
      {"--headless --script " + (dir_ / "missing.txt").string(), 1, "cannot read the script"},
  };
  for (const auto& c : cases) {
    const auto r = run(c.arguments + " --data-dir " + data());
    EXPECT_EQ(r.status, c.status) << c.arguments << ": " << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.arguments << ": " << r.output;
  }
}

}  // namespace
