#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wq::app {

struct Options {
  bool headless = false;
  bool help = false;
  std::string script;    // a file, or "-" for standard input
  std::string data_dir;  // empty: the user's data folder
  std::uint64_t seed = 0;
};

// The command line, or a message saying what is wrong with it.
struct ParsedOptions {
  std::optional<Options> options;
  std::string error;
};

ParsedOptions parse_options(const std::vector<std::string>& args);
std::string usage();
// Why the script cannot be played, or nothing: it must be "-" or a readable
// regular file (a folder or a device would run as an empty or endless script).
std::optional<std::string> script_problem(const std::string& script);

}  // namespace wq::app
