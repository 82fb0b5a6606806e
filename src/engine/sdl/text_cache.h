#pragma once

#include <SDL.h>

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/sdl/font_set.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/texture_budget.h"

namespace wq::engine::sdl {

struct TextKey {
  std::string text;
  int font_size = 0;
  std::uint32_t rgb = 0;  // alpha is applied when drawing
  Align align = Align::center;
  int wrap_width = 0;  // 0: break only at '\n'
  int box_height = 0;  // 0: any height; else shrunk to fit it
  auto operator<=>(const TextKey&) const = default;
};

struct TextTexture {
  TextureHandle texture;
  int w = 0;
  int h = 0;
  int font_size = 0;       // the size it was drawn at, after fitting
  bool overflows = false;  // larger than its box even at the smallest size
};

// Rendered texts, each drawn into a texture once and kept under the renderer's budget. Labels
// change (counters, timers): the texts drawn longest ago go first.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, FontSet& fonts, TextureBudget& budget)
      : renderer_(renderer), fonts_(fonts), kept_(budget) {}

  // Null for an empty text or one the font cannot render.
  const TextTexture* get(const TextKey& key);
  std::size_t size() const { return kept_.size(); }

 private:
  SDL_Renderer* renderer_;
  FontSet& fonts_;
  KeptTextures<TextKey, TextTexture> kept_;
};

std::uint32_t pack_rgb(Color c);

}  // namespace wq::engine::sdl
