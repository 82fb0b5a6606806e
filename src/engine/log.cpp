/*
 * Appends entries in order, echoing each first if a stream is set.
 */
#include "engine/log.h"

namespace wq::engine {

// Case-sensitive, and looks at entries of both levels.
bool Log::contains(std::string_view part) const {
  for (const auto& entry : entries_) {
    if (entry.text.find(part) != std::string::npos) return true;
  }
  return false;
}

void Log::add(Level level, std::string text) {
  if (echo_ != nullptr) {
    std::fprintf(echo_, "%s: %s\n", level == Level::error ? "error" : "info", text.c_str());
  }
  entries_.push_back({level, std::move(text)});
}

}  // namespace wq::engine
