#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "state/save.h"
#include "temp_dir.h"

namespace wq::state {
namespace {

using wq::testing::read_file;
using wq::testing::write_file;

// Far above what the game needs (it starts within 50 MB of address space), far below what the
// hostile saves once took (gigabytes).
constexpr rlim_t kAddressLimit = rlim_t{512} << 20;
constexpr long kMaxResidentKb = 64 * 1024;
// Only a read that runs away comes near this; a start takes a few milliseconds.
constexpr auto kTimeBound = std::chrono::seconds(20);

struct Played {
  int status = -1;  // -1: killed, or did not end in time
  long peak_kb = 0;
  std::string out;
  std::string err;
};

// The real program on a data folder, its peak resident memory taken as it ends. The sanitizers
// reserve terabytes of address space, so only the plain builds run under the limit.
Played play(const std::filesystem::path& dir, const std::string& script) {
  write_file(dir / "play.txt", script);
  const std::string data = (dir / "data").string();
  const std::string script_path = (dir / "play.txt").string();
  const std::string out_path = (dir / "out.txt").string();
  const std::string err_path = (dir / "err.txt").string();
  Played run;
  const pid_t pid = ::fork();
  if (pid == 0) {
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit limit{kAddressLimit, kAddressLimit};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    const char* argv[] = {WQ_BINARY,  "--headless",        "--data-dir", data.c_str(),
                          "--script", script_path.c_str(), nullptr};
    ::execv(WQ_BINARY, const_cast<char* const*>(argv));
    ::_exit(127);
  }
  if (pid < 0) return run;
  const auto deadline = std::chrono::steady_clock::now() + kTimeBound;
  int status = 0;
  rusage usage{};
  pid_t ended = 0;
  while ((ended = ::wait4(pid, &status, WNOHANG, &usage)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (ended == 0) {
    ::kill(pid, SIGKILL);
    ::wait4(pid, &status, 0, &usage);
    status = -1;
  } else {
    status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  run.status = status;
  run.peak_kb = usage.ru_maxrss;
  run.out = read_file(out_path);
  run.err = read_file(err_path);
  return run;
}

// A well-formed list of lists of lists ... filling `size` bytes under the given key.
std::string nested(const std::string& key, std::size_t size) {
  const std::size_t depth = (size - key.size() - 6) / 2;
  return "{\"" + key + "\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

std::string list_of(const char* key, std::size_t n, const std::string& entry, const std::string& rest) {
  std::string text = std::string("{\"") + key + "\":[";
  for (std::size_t i = 0; i < n; ++i) text += (i == 0 ? "" : ",") + entry;
  return text + "]" + rest + "}";
}

std::string unknown_keys(std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
  return text;
}

struct Hostile {
  const char* what;
  // Makes the save file; the text it held, when the test can hold it.
  std::function<std::optional<std::string>(const std::filesystem::path&)> make;
  bool readable;  // mended and played on, rather than a new game
};

std::function<std::optional<std::string>(const std::filesystem::path&)> text(std::string content) {
  return [content = std::move(content)](const std::filesystem::path& file) {
    write_file(file, content);
    return std::optional<std::string>(content);
  };
}

// Saves that a damaged disk, an unlucky user or another program can leave; each must end in a
// started game with the file as it was kept beside it, quickly, in a few MB, with a short log.
TEST(StateHostileSave, EveryHostileSaveEndsInAStartedGameAndAKeptCopy) {
  const std::string mended_main = R"(,"tutorial":10,"lang":"eng","money":"5000","lvl":"7")";
  const Hostile cases[] = {
      {"100 MB of nothing",
       [](const std::filesystem::path& file) {
         write_file(file, "");
         std::filesystem::resize_file(file, 100'000'000);
         return std::optional<std::string>();
       },
       false},
      {"16 MiB of [", text(std::string(std::size_t{16} << 20, '[')), false},
      {"1 MiB of [", text(std::string(kSaveMaxBytes, '[')), false},
      {"lists nested to the size limit", text(nested("item", kSaveMaxBytes)), false},
      {"an unknown key nested to the size limit", text(nested("future", kSaveMaxBytes)), false},
      {"a list of 1,001 ids", text(list_of("item", 1001, R"("sword00")", "")), false},
      {"a list of 200,000 numbers", text(list_of("equip", 200'000, "7", "")), false},
      {"a 1 MiB string for coins", text(R"({"money":")" + std::string(kSaveMaxBytes - 20, '9') + "\"}"),
       true},
      {"a bag of 1,000, cut at the main scene's restore",
       text(list_of("item", 1000, R"("health00")", R"(,"tutorial":10,"lang":"eng")")), true},
      {"wrong types and a bag of 1,000", text(list_of("item", 1000, R"("health00")", mended_main)), true},
      {"1,000 entries that are no ids and 40,000 unknown keys",
       text(list_of("equip", 1000, "null", mended_main + unknown_keys(40'000))), true},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.what);
    wq::testing::TempDir dir;
    std::filesystem::create_directories(dir.path / "data");
    const auto file = dir.path / "data" / "WQ7716.json";
    const std::optional<std::string> held = c.make(file);
    const auto size = std::filesystem::file_size(file);

    const Played run = play(dir.path, "frames 2\nstate\n");
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 2000);
    if (run.status != 0) continue;
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(run.peak_kb, kMaxResidentKb);
#endif
    // One short line per finding, however much the file holds.
    EXPECT_LT(run.err.size(), 2048u) << run.err.substr(0, 2000);

    const auto bad = dir.path / "data" / "WQ7716.json.bad";
    if (!std::filesystem::exists(bad)) {
      ADD_FAILURE() << "no copy kept";
      continue;
    }
    EXPECT_EQ(std::filesystem::file_size(bad), size);
    if (held) {
      EXPECT_TRUE(read_file(bad) == *held);
    }
    std::vector<std::string> notes;
    const auto saved = parse_save(read_file(file), &notes);
    if (!saved) {
      ADD_FAILURE() << "no whole record written";
      continue;
    }
    EXPECT_TRUE(notes.empty()) << notes.front();
    const auto state = nlohmann::json::parse(run.out.substr(run.out.rfind('{')));
    EXPECT_EQ(state["money"], 0);
    EXPECT_EQ(state["lvl"], 1);
    EXPECT_LE(state["item"].size(), 16u);
    if (c.readable) {
      EXPECT_NE(run.err.find("kept as it was in"), std::string::npos) << run.err;
    } else {
      EXPECT_NE(run.err.find("starting a new game"), std::string::npos) << run.err;
    }
  }
}

}  // namespace
}  // namespace wq::state
