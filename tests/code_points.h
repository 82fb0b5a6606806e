#pragma once

#include <cstddef>
#include <string_view>

namespace wq::testing {

// How many characters a UTF-8 line shows: every byte but the continuation ones starts one.
inline std::size_t code_points(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace wq::testing
