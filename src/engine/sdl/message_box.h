#pragma once

#include <string>

namespace wq::engine::sdl {

// Tells a player who started the game from a desktop why it stops; nothing
// when there is no display.
void show_error_box(const std::string& title, const std::string& text);
// Tells such a player something they should know while the game plays on; nothing when there is no
// display.
void show_notice_box(const std::string& title, const std::string& text);

}  // namespace wq::engine::sdl
