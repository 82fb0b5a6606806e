#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wq::story {

// "Name0", "Name1", …: how the scene data names the members of a family of clips and handlers.
inline std::string numbered(std::string_view name, int n) { return std::string(name) + std::to_string(n); }

// The names of the first `count` members, made once so that a tap only looks them up.
inline std::vector<std::string> numbered_names(std::string_view name, int count) {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  for (int n = 0; n < count; ++n) names.push_back(numbered(name, n));
  return names;
}

}  // namespace wq::story
