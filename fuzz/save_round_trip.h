#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/save.h"

namespace wq::fuzz {

// What any text read as a save must give: a record that, written and read
// again, is the same record, read without a single repair, and written the
// same way twice. Text that is no record is refused, never a crash.
inline bool save_round_trips(std::string_view text) {
  const auto first = state::parse_save(text, nullptr);
  if (!first) return true;
  const std::string written = state::to_json(*first);
  std::vector<std::string> notes;
  const auto again = state::parse_save(written, &notes);
  return again && *again == *first && notes.empty() && state::to_json(*again) == written;
}

}  // namespace wq::fuzz
