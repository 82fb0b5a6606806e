#pragma once

#include <cstddef>
#include <functional>

namespace wq::engine {

// True when row i of a table looked up by an enum's number holds that enum's value i; `key` reads the
// value off a row. Meant for a static_assert beside the table.
template <class Rows, class Key>
constexpr bool in_enum_order(const Rows& rows, Key key) {
  std::size_t i = 0;
  for (const auto& row : rows) {
    if (static_cast<std::size_t>(std::invoke(key, row)) != i++) return false;
  }
  return true;
}

}  // namespace wq::engine
