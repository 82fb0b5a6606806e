#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "engine/sdl/handles.h"
#include "engine/sdl/sprite_book.h"
#include "engine/sdl/texture_budget.h"

namespace wq::engine::sdl {

// A sprite drawn at one size: w and h in layout units, the texture perhaps finer.
struct Picture {
  SDL_Texture* texture = nullptr;
  float w = 0;
  float h = 0;
  // No see-through pixel: kept without alpha, so it is copied, or blended by its alpha alone.
  bool opaque = false;
  // The texture's own size, in pixels.
  int px_w = 0;
  int px_h = 0;
  // The texture holds only the part within a see-through margin: where that part lies in the
  // picture and how large it is, in layout units.
  float part_x = 0;
  float part_y = 0;
  float part_w = 0;
  float part_h = 0;

  // Where the texture goes when the picture is centred in the box.
  SDL_FRect placed(float box_x, float box_y, float box_w, float box_h) const {
    return {box_x + (box_w - w) / 2 + part_x, box_y + (box_h - h) / 2 + part_y, part_w, part_h};
  }
};

// Sprites by name, each rasterised once per size it is drawn at and kept as a texture under the
// renderer's budget, and a change of the output's scale starts over.
class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, std::shared_ptr<SpriteBook> book, TextureBudget& budget)
      : renderer_(renderer), book_(std::move(book)), kept_(budget) {}

  // The sprite fitted into a w x h box of layout units, keeping its shape; null for one with no
  // picture.
  const Picture* get(const std::string& name, float w, float h);
  std::size_t bytes() const { return kept_.bytes(); }

 private:
  struct Entry {
    TextureHandle texture;
    Picture picture;
  };
  using Key = std::tuple<std::string, int, int>;

  Entry make(const std::string& name, const SpriteSource& source, float w, float h, int w_px, int h_px,
             float scale);

  SDL_Renderer* renderer_;
  std::shared_ptr<SpriteBook> book_;
  KeptTextures<Key, Entry> kept_;
  // Names with no picture, or one that cannot be drawn: asked of the book only once.
  std::set<std::string, std::less<>> missing_;
  float scale_ = 0;
};

}  // namespace wq::engine::sdl
