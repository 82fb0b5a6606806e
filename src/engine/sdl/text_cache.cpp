/*
 * Draws a text into a texture the first time its key is asked for and hands out the kept one after
 * that. On a miss, get calls render, which lays the text out with fit_text, blits line by line
 * onto one transparent surface and uploads that. Trimming spares entries stamped with the current
 * frame, so a pointer from get holds for the frame it was asked in.
 */
#include "engine/sdl/text_cache.h"

#include <SDL_ttf.h>

#include "engine/sdl/text_layout.h"

namespace wq::engine::sdl {
namespace {

int line_x(Align align, int width, int line_width) {
  switch (align) {
    case Align::left:
      return 0;
    case Align::right:
      return width - line_width;
    case Align::center:
      break;
  }
  return (width - line_width) / 2;
}

TextTexture render(SDL_Renderer* renderer, FontSet& fonts, const TextKey& key) {
  const FittedText fitted = fit_text(fonts, key.text, key.font_size, key.wrap_width, key.box_height);
  TTF_Font* font = fonts.at_size(fitted.font_size);
  // A text of newlines alone measures 0 wide and ends here.
  if (font == nullptr || fitted.w <= 0 || fitted.h <= 0) return {};
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, fitted.w, fitted.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return {};
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
  // The casts keep the low byte after each shift: 0x112233 gives 0x11, 0x22 and 0x33.
  const SDL_Color colour{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                         static_cast<Uint8>(key.rgb), 255};
  const int skip = TTF_FontLineSkip(font);
  for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
    // An empty line still takes up its row, as the row's y comes from the index.
    if (fitted.lines[i].empty()) continue;
    SurfaceHandle line(TTF_RenderUTF8_Blended(font, fitted.lines[i].c_str(), colour));
    if (!line) continue;
    // Lines never overlap, so each is copied as it is, alpha and all.
    SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{line_x(key.align, fitted.w, line->w), static_cast<int>(i) * skip, line->w, line->h};
    SDL_BlitSurface(line.get(), nullptr, surface.get(), &at);
  }
  TextTexture out;
  out.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
  out.w = fitted.w;
  out.h = fitted.h;
  out.font_size = fitted.font_size;
  out.overflows = fitted.overflows;
  return out;
}

}  // namespace

std::uint32_t pack_rgb(Color c) {
  return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}

const TextTexture* TextCache::get(const TextKey& key) {
  if (key.text.empty()) return nullptr;
  const TextTexture* text = kept_.find(key);
  if (text == nullptr) {
    // A text that fails stays in the cache as empty, so it is not retried every frame.
    TextTexture made = render(renderer_, fonts_, key);
    // Four bytes a pixel, so 200 x 30 counts as 24000; an empty result from render has no size and
    // costs nothing.
    const std::size_t bytes = static_cast<std::size_t>(made.w) * static_cast<std::size_t>(made.h) * 4;
    text = &kept_.add(key, std::move(made), bytes);
  }
  return text->texture ? text : nullptr;
}

}  // namespace wq::engine::sdl
