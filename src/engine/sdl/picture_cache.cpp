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

// What a picture's alpha holds: whether no pixel is see-through at all, and the smallest box holding
// every pixel that is not wholly so, with a pixel of margin so that smooth scaling still blends the
// edge with clear pixels.
struct Alpha {
  bool opaque = true;
  SDL_Rect seen{};
};

Alpha read_alpha(SDL_Surface* surface) {
  Alpha out{true, {0, 0, surface->w, surface->h}};
  if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return out;
  const SurfaceHandle copy(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_Surface* argb = copy.get();
  // Unread, it is taken as see-through and kept whole.
  if (argb == nullptr || SDL_LockSurface(argb) != 0) return {false, out.seen};
  int x0 = argb->w;
  int y0 = argb->h;
  int x1 = 0;
  int y1 = 0;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const Uint32 a = row[x] >> 24;
      if (a != 0xFF) out.opaque = false;
      if (a == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x + 1);
      y0 = std::min(y0, y);
      y1 = y + 1;
    }
  }
  SDL_UnlockSurface(argb);
  // Nothing to see keeps one clear pixel.
  if (x1 == 0) {
    out.seen = {0, 0, 1, 1};
    return out;
  }
  x0 = std::max(0, x0 - 1);
  y0 = std::max(0, y0 - 1);
  out.seen = {x0, y0, std::min(argb->w, x1 + 1) - x0, std::min(argb->h, y1 + 1) - y0};
  return out;
}

// Cutting to the seen part is worth a texture of its own only when it leaves out a tenth or more.
bool worth_cutting(const SDL_Rect& seen, const SDL_Surface* surface) {
  const long area = static_cast<long>(surface->w) * surface->h;
  return (area - static_cast<long>(seen.w) * seen.h) * 10 >= area;
}

// The part of the surface in the rect, pixel for pixel and in its own format: SDL picks how to
// blend by the format, and another one would round otherwise.
SurfaceHandle cut(SDL_Surface* surface, const SDL_Rect& part) {
  if (part.x == 0 && part.y == 0 && part.w == surface->w && part.h == surface->h) return nullptr;
  SurfaceHandle out(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, surface->format->BitsPerPixel,
                                                   surface->format->format));
  if (!out) return nullptr;
  SDL_BlendMode was = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(surface, &was);
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_Rect from = part;
  const bool copied = SDL_BlitSurface(surface, &from, out.get(), nullptr) == 0;
  SDL_SetSurfaceBlendMode(surface, was);
  return copied ? std::move(out) : nullptr;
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
  Entry entry = make(name, *source, w, h, w_px, h_px, scale);
  if (!entry.texture) {
    missing_.insert(name);
    return nullptr;
  }
  const std::size_t bytes =
      static_cast<std::size_t>(entry.picture.px_w) * static_cast<std::size_t>(entry.picture.px_h) * 4;
  return &kept_.add(std::move(key), std::move(entry), bytes).picture;
}

PictureCache::Entry PictureCache::make(const std::string& name, const SpriteSource& source, float w, float h,
                                       int w_px, int h_px, float scale) {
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
  // Where the texture's part lies in the picture, in pixels, when it holds only a part.
  std::optional<SDL_Rect> part;
  if (surface) {
    fit(static_cast<float>(surface->w) / scale, static_cast<float>(surface->h) / scale, w, h, entry.picture);
    // Drawn pixel for pixel, a texture of only the part that shows lands on the same pixels.
    const bool pixel_for_pixel = scale == 1 && entry.picture.w == static_cast<float>(surface->w) &&
                                 entry.picture.h == static_cast<float>(surface->h);
    // Without see-through pixels a picture is kept without alpha: SDL blends one faded as a whole
    // several times faster when it has no alpha of its own.
    const Alpha alpha = read_alpha(surface.get());
    if (alpha.opaque) {
      if (SurfaceHandle plain{SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB888, 0)}) {
        surface = std::move(plain);
        opaque = true;
      }
    } else if (pixel_for_pixel && worth_cutting(alpha.seen, surface.get())) {
      // A clear margin is blended pixel by pixel to no effect, every time the picture is drawn.
      if (SurfaceHandle seen = cut(surface.get(), alpha.seen)) {
        surface = std::move(seen);
        part = alpha.seen;
      }
    }
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  }
  if (!entry.texture) {
    book_->report_once(name, "cannot draw sprite '" + name + "': " + IMG_GetError());
    return entry;
  }
  // A PNG is drawn at whatever size its box is; smooth scaling reads better.
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  Picture& p = entry.picture;
  p.texture = entry.texture.get();
  p.opaque = opaque;
  p.px_w = surface->w;
  p.px_h = surface->h;
  // Drawn pixel for pixel, a part's pixels are layout units.
  p.part_x = part ? static_cast<float>(part->x) : 0;
  p.part_y = part ? static_cast<float>(part->y) : 0;
  p.part_w = part ? static_cast<float>(part->w) : p.w;
  p.part_h = part ? static_cast<float>(part->h) : p.h;
  return entry;
}

}  // namespace wq::engine::sdl
