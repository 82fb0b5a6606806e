#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace wq::scenes {

// Picture names of a numbered family: the pattern with 0 to count - 1 in place of its "{}".
inline std::vector<std::string> numbered(std::string_view pattern, std::size_t count) {
  std::vector<std::string> names;
  names.reserve(count);
  for (std::size_t i = 0; i < count; ++i) names.push_back(fmt::format(fmt::runtime(pattern), i));
  return names;
}

}  // namespace wq::scenes
