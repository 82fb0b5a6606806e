/*
 * Shows SDL's blocking message box without a parent window, as an error or a warning; a failure to
 * show it is ignored.
 */
#include "engine/sdl/message_box.h"

#include <SDL.h>

namespace wq::engine::sdl {

void show_error_box(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void show_notice_box(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr);
}

}  // namespace wq::engine::sdl
