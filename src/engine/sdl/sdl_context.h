#pragma once

#include <SDL.h>

#include <string>

namespace wq::engine::sdl {

// SDL, SDL_ttf and SDL_image for as long as it lives. Subsystems are taken
// and given back one by one (SDL counts them), so one process may open and
// close contexts many times. Everything drawn with it must go first.
class SdlContext {
 public:
  // sdl_subsystems: 0 for offscreen drawing, SDL_INIT_VIDEO for a window.
  explicit SdlContext(Uint32 sdl_subsystems);
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;
  ~SdlContext();

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  Uint32 subsystems_ = 0;
  bool sdl_up_ = false;
  bool ttf_up_ = false;
  bool img_up_ = false;
  std::string error_;
};

}  // namespace wq::engine::sdl
