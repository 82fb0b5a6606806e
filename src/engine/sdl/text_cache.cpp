#include "engine/sdl/text_cache.h"

#include <SDL_ttf.h>

namespace wq::engine::sdl {
namespace {

int wrapped_align(Align align) {
  switch (align) {
    case Align::left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case Align::right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case Align::center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

TextTexture render(SDL_Renderer* renderer, TTF_Font* font, const TextKey& key) {
  const SDL_Color colour{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                         static_cast<Uint8>(key.rgb), 255};
  // Fonts are shared between keys, so the alignment is set for each text.
  TTF_SetFontWrappedAlign(font, wrapped_align(key.align));
  const Uint32 wrap = key.wrap_width > 0 ? static_cast<Uint32>(key.wrap_width) : 0;
  SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), colour, wrap));
  if (!surface) return {};
  TextTexture out;
  out.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
  out.w = surface->w;
  out.h = surface->h;
  return out;
}

}  // namespace

std::uint32_t pack_rgb(Color c) {
  return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}

const TextTexture* TextCache::get(const TextKey& key) {
  if (key.text.empty()) return nullptr;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    if (entries_.size() >= kMaxEntries) entries_.clear();
    TTF_Font* font = fonts_.at_size(key.font_size);
    // A text that fails stays in the cache as empty, so it is not retried every frame.
    TextTexture made = font != nullptr ? render(renderer_, font, key) : TextTexture{};
    it = entries_.emplace(key, std::move(made)).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

}  // namespace wq::engine::sdl
