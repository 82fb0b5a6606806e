#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace wq::engine {

// The game's log: kept in memory for tests and the driver, echoed to a stream
// when one is set.
class Log {
 public:
  enum class Level { info, error };
  struct Entry {
    Level level;
    std::string text;
  };

  void info(std::string text) { add(Level::info, std::move(text)); }
  void error(std::string text) { add(Level::error, std::move(text)); }
  const std::vector<Entry>& entries() const { return entries_; }
  bool contains(std::string_view part) const;
  void set_echo(std::FILE* stream) { echo_ = stream; }

 private:
  void add(Level level, std::string text);

  std::vector<Entry> entries_;
  std::FILE* echo_ = nullptr;
};

}  // namespace wq::engine
