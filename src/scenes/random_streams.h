#pragma once

#include <span>
#include <string_view>

namespace wq::scenes {

// Every random stream a routine of the game draws from, so that a script's
// `rolls` on any other name is refused instead of waiting unused. A routine
// that draws from a new stream adds its name to the table.
std::span<const std::string_view> random_streams();

}  // namespace wq::scenes
