#pragma once

#include <string>

namespace wq::engine::sdl {

// Hands a web address to the desktop's browser; a failure is returned, never thrown.
// No shell sees the address.
bool open_in_system_browser(const std::string& address, std::string* error);

}  // namespace wq::engine::sdl
