#pragma once

#include <string_view>

namespace wq::ads {

// The house-ad screen's skip label, the same in every language.
struct SkipLines {
  std::string_view countdown;  // "{0}": the seconds left
  std::string_view free;
};
const SkipLines& skip_lines();

}  // namespace wq::ads
