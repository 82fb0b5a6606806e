/*
 * Starts the requested SDL subsystems, then SDL_ttf, then SDL_image, and stops at the first
 * failure with its message in error_. Each success sets a flag, so the destructor undoes just what
 * came up, in reverse.
 */
#include "engine/sdl/sdl_context.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace wq::engine::sdl {

SdlContext::SdlContext(Uint32 sdl_subsystems) : subsystems_(sdl_subsystems) {
  if (subsystems_ != 0) {
    if (SDL_InitSubSystem(subsystems_) != 0) {
      error_ = std::string("SDL: ") + SDL_GetError();
      return;
    }
    sdl_up_ = true;
  }
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf: ") + TTF_GetError();
    return;
  }
  ttf_up_ = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error_ = std::string("SDL_image: ") + IMG_GetError();
    return;
  }
  img_up_ = true;
}

SdlContext::~SdlContext() {
  if (img_up_) IMG_Quit();
  if (ttf_up_) TTF_Quit();
  if (sdl_up_) SDL_QuitSubSystem(subsystems_);
}

}  // namespace wq::engine::sdl
