#include "engine/sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace wq::engine::sdl {
namespace {

// The largest box of the picture's shape inside w x h.
void fit(float pw, float ph, float w, float h, Picture& out) {
  const float k = std::min(w / pw, h / ph);
  out.w = std::min(w, pw * k);
  out.h = std::min(h, ph * k);
}

// The same pixels without an alpha channel when none is see-through, else none. SDL blends a
// picture faded as a whole several times faster when it has no alpha of its own.
SurfaceHandle opaque_copy(SDL_Surface* surface) {
  if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) {
    return SurfaceHandle(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0));
  }
  SurfaceHandle argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb || SDL_LockSurface(argb.get()) != 0) return nullptr;
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(argb.get());
  if (!opaque) return nullptr;
  return SurfaceHandle(SDL_ConvertSurfaceFormat(argb.get(), SDL_PIXELFORMAT_RGB888, 0));
}

}  // namespace

const Picture* PictureCache::get(const std::string& name, float w, float h) {
  if (name.empty() || w <= 0 || h <= 0 || missing_.contains(name)) return nullptr;
  float sx = 1;
  float sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  // Past twice the layout's size a full-screen picture costs more memory than it shows.
  constexpr float kFinest = 2;
  const float scale = std::clamp(std::max(sx, sy), 0.01F, kFinest);
  if (scale != scale_) {
    kept_.clear();
    scale_ = scale;
  }
  const int w_px = std::max(1, static_cast<int>(std::lround(w * scale)));
  const int h_px = std::max(1, static_cast<int>(std::lround(h * scale)));
  Key key{name, w_px, h_px};
  if (const Entry* kept = kept_.find(key)) return &kept->picture;
  const auto source = book_->source(name);
  if (!source) {
    missing_.insert(name);
    return nullptr;
  }
  Entry entry = make(name, *source, w, h, w_px, h_px);
  if (!entry.texture) {
    missing_.insert(name);
    return nullptr;
  }
  fit(entry.picture.w / scale, entry.picture.h / scale, w, h, entry.picture);
  const std::size_t bytes =
      static_cast<std::size_t>(entry.picture.px_w) * static_cast<std::size_t>(entry.picture.px_h) * 4;
  return &kept_.add(std::move(key), std::move(entry), bytes).picture;
}

PictureCache::Entry PictureCache::make(const std::string& name, const SpriteSource& source, float w, float h,
                                       int w_px, int h_px) {
  SurfaceHandle surface;
  if (!source.png_path.empty()) {
    surface.reset(IMG_Load(source.png_path.c_str()));
  } else {
    const std::string svg = fit_frame(source.svg, w, h, w_px, h_px);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // Rasterised to fit the box with the drawing's own shape.
    if (rw != nullptr) surface.reset(IMG_LoadSizedSVG_RW(rw, w_px, h_px));
    if (rw != nullptr) SDL_RWclose(rw);
  }
  Entry entry;
  bool opaque = false;
  if (surface) {
    if (SurfaceHandle plain = opaque_copy(surface.get())) {
      surface = std::move(plain);
      opaque = true;
    }
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  }
  if (!entry.texture) {
    book_->report_once(name, "cannot draw sprite '" + name + "': " + IMG_GetError());
    return entry;
  }
  // A PNG is drawn at whatever size its box is; smooth scaling reads better.
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  entry.picture = {
      entry.texture.get(), static_cast<float>(surface->w), static_cast<float>(surface->h), opaque, surface->w,
      surface->h};
  return entry;
}

}  // namespace wq::engine::sdl
