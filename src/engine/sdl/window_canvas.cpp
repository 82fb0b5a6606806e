#include "engine/sdl/window_canvas.h"

#include <algorithm>
#include <cmath>

namespace wq::engine::sdl {

FrameStore frame_store_for(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return FrameStore::none;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return FrameStore::output;
  if ((info.flags & SDL_RENDERER_TARGETTEXTURE) != 0) return FrameStore::texture;
  return FrameStore::none;
}

bool WindowCanvas::show(const Scene* scene, bool whole) {
  if (scene == nullptr) {
    drawer_.clear();
    drawer_.forget();
    SDL_RenderPresent(renderer_);
    return true;
  }
  if (whole) drawer_.forget();
  bool drew = false;
  switch (store_) {
    case FrameStore::output:
      drew = drawer_.draw_changes(*scene);
      break;
    case FrameStore::texture:
      drew = into_texture(*scene);
      break;
    case FrameStore::none:
      drew = drawer_.draw_changes(*scene, SceneRenderer::Repaint::whole);
      break;
  }
  if (drew) SDL_RenderPresent(renderer_);
  return drew;
}

// The texture has the view's size in the output's pixels, as the letterboxed view has on the window,
// and is drawn at the same scale, so its pixels are the ones drawing straight into the window gives.
bool WindowCanvas::into_texture(const Scene& scene) {
  int out_w = 0;
  int out_h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &out_w, &out_h) != 0 || out_w <= 0 || out_h <= 0) return false;
  const float scale =
      std::min(static_cast<float>(out_w) / kViewWidth, static_cast<float>(out_h) / kViewHeight);
  const int w = std::max(1, static_cast<int>(std::floor(kViewWidth * scale)));
  const int h = std::max(1, static_cast<int>(std::floor(kViewHeight * scale)));
  if (!frame_ || w != frame_w_ || h != frame_h_) {
    frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, w, h));
    frame_w_ = w;
    frame_h_ = h;
    drawer_.forget();
    if (!frame_) {
      // No texture to keep the frame in: every change draws the whole view.
      store_ = FrameStore::none;
      return drawer_.draw_changes(scene, SceneRenderer::Repaint::whole);
    }
    SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);
  }
  SDL_SetRenderTarget(renderer_, frame_.get());
  SDL_RenderSetScale(renderer_, scale, scale);
  const bool drew = drawer_.draw_changes(scene);
  SDL_SetRenderTarget(renderer_, nullptr);
  if (!drew) return false;
  drawer_.clear();
  const SDL_Rect view{0, 0, static_cast<int>(kViewWidth), static_cast<int>(kViewHeight)};
  SDL_RenderCopy(renderer_, frame_.get(), nullptr, &view);
  return true;
}

}  // namespace wq::engine::sdl
