/*
 * Joins a count and the first few counted strings into one short log line. The count may exceed
 * the strings given, which the trailing ", ..." shows.
 */
#include "state/log_sample.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace wq::state {

std::string sample(std::size_t count, std::span<const std::string> first, bool quoted) {
  std::string out = std::to_string(count) + ":";
  const std::size_t shown = std::min({count, first.size(), kSampleSize});
  for (std::size_t i = 0; i < shown; ++i) {
    const std::string& whole = first[i];
    std::string part = whole.substr(0, kShownBytes);
    if (quoted) {
      // A cut through a character is replaced, never thrown over.
      part = nlohmann::json(part).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    // Tests the whole string, as quoting has already lengthened part.
    if (whole.size() > kShownBytes) part += "...";
    out += (i == 0 ? " " : ", ") + part;
  }
  if (count > shown) out += ", ...";
  return out;
}

}  // namespace wq::state
