#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "engine/sdl/handles.h"

namespace wq::engine::sdl {

// Sprites by name, read once from "<assets dir>/<name>.png".
class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, std::string assets_dir)
      : renderer_(renderer), assets_dir_(std::move(assets_dir)) {}

  // Null for a sprite the assets folder does not have.
  SDL_Texture* get(const std::string& name);

 private:
  SDL_Renderer* renderer_;
  std::string assets_dir_;
  std::map<std::string, TextureHandle, std::less<>> textures_;
};

}  // namespace wq::engine::sdl
