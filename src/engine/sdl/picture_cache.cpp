#include "engine/sdl/picture_cache.h"

#include <SDL_image.h>

#include <filesystem>

namespace wq::engine::sdl {

SDL_Texture* PictureCache::get(const std::string& name) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second.get();
  TextureHandle texture;
  if (!assets_dir_.empty() && !name.empty()) {
    const auto path = std::filesystem::path(assets_dir_) / (name + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
      texture.reset(IMG_LoadTexture(renderer_, path.string().c_str()));
      // Boxes rarely match the art's size; smooth scaling reads better.
      if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
  }
  // A missing one is remembered as missing, so the disk is asked only once.
  SDL_Texture* raw = texture.get();
  textures_.emplace(name, std::move(texture));
  return raw;
}

}  // namespace wq::engine::sdl
