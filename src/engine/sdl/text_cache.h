#pragma once

#include <SDL.h>

#include <compare>
#include <cstdint>
#include <map>
#include <string>

#include "engine/node.h"
#include "engine/sdl/font_set.h"
#include "engine/sdl/handles.h"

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

// Rendered texts, each drawn into a texture once. Labels change (counters,
// timers), so the cache is bounded: past the bound it starts over.
class TextCache {
 public:
  static constexpr std::size_t kMaxEntries = 512;

  TextCache(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}

  // Null for an empty text or one the font cannot render.
  const TextTexture* get(const TextKey& key);
  std::size_t size() const { return entries_.size(); }

 private:
  SDL_Renderer* renderer_;
  FontSet& fonts_;
  std::map<TextKey, TextTexture> entries_;
};

std::uint32_t pack_rgb(Color c);

}  // namespace wq::engine::sdl
