/*
 * Tries the bare ".bad" name first, then counts up from 1 until storage reports a free name.
 */
#include "state/bad_name.h"

#include "state/load.h"

namespace wq::state {

std::string free_bad_name(const engine::Storage& storage) {
  const std::string base = std::string(kSaveFileName) + ".bad";
  std::string name = base;
  for (int n = 1; storage.name_taken(name); ++n) name = base + "." + std::to_string(n);
  return name;
}

}  // namespace wq::state
