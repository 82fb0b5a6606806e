#pragma once

#include <memory>
#include <string>

#include "engine/scene.h"
#include "engine/sdl/sprite_book.h"

namespace wq::engine::sdl {

// Draws the scene's view offscreen as the window would and writes it as a
// 1280 x 720 PNG. Needs no display. On failure says why in *error.
bool screenshot(const Scene& scene, const std::string& png_path, const std::string& assets_dir,
                std::string* error);
// The same with the sprites of a book kept across screenshots.
bool screenshot(const Scene& scene, const std::string& png_path, std::shared_ptr<SpriteBook> sprites,
                std::string* error);

}  // namespace wq::engine::sdl
