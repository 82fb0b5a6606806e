/*
 * Passes the address to SDL_OpenURL, whose nonzero result becomes false plus SDL's own message.
 */
#include "engine/sdl/system_browser.h"

#include <SDL.h>

namespace wq::engine::sdl {

bool open_in_system_browser(const std::string& address, std::string* error) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  if (error != nullptr) *error = SDL_GetError();
  return false;
}

}  // namespace wq::engine::sdl
