// Fades drawn as one layer: a screen fading in over another costs one copy and one blend a frame,
// however many nodes it holds, and its nodes are drawn once for the whole fade.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/sdl/scene_renderer.h"

namespace wq::engine::sdl {
namespace {

// The lower layer takes the pixel format of what it is copied onto, so that the copy is a plain one:
// the texture being drawn into, or the window's pixels; a renderer on a surface of its own has no
// way to tell and is told.
Uint32 output_format(SDL_Renderer* renderer, Uint32 surface_format) {
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
    Uint32 format = 0;
    if (SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr) == 0) return format;
  }
  if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    if (format != SDL_PIXELFORMAT_UNKNOWN) return format;
  }
  return surface_format;
}

}  // namespace

std::optional<float> SceneRenderer::single_fade(const Scene& scene) {
  fading_.clear();
  std::optional<float> alpha;
  for (const Node* node : scene.running_clips()) {
    if (!node->clip.fade || !node->visible()) continue;
    const float a = node->fade_alpha();
    if (a >= 1) continue;
    if (alpha && *alpha != a) return std::nullopt;
    alpha = a;
    fading_.emplace_back(node, node->serial());
  }
  if (!alpha) return std::nullopt;
  // A fade within a fade multiplies: not one alpha.
  for (const auto& [node, serial] : fading_) {
    for (const Node* up = node->parent(); up != nullptr; up = up->parent()) {
      if (up->fade_alpha() < 1) return std::nullopt;
    }
  }
  return alpha;
}

bool SceneRenderer::draw_fade(const Scene& scene) {
  const std::optional<float> alpha = single_fade(scene);
  if (!alpha) return false;
  FadeLayers& l = layers_;
  if ((!layers_hold(scene) || l.fading != fading_) && !make_layers(scene)) return false;
  l.composited = true;
  l.used = budget_.frame();
  const SDL_Rect view{0, 0, static_cast<int>(kViewWidth), static_cast<int>(kViewHeight)};
  SDL_SetTextureBlendMode(l.under.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, l.under.get(), nullptr, &view);
  SDL_SetTextureBlendMode(l.over.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(l.over.get(), static_cast<Uint8>(std::lround(*alpha * 255)));
  SDL_RenderCopy(renderer_, l.over.get(), nullptr, &view);
  return true;
}

// Whether the layers were drawn from the scene as it is, fades apart.
bool SceneRenderer::layers_hold(const Scene& scene) const {
  const FadeLayers& l = layers_;
  float scale = 1;
  float unused = 1;
  SDL_RenderGetScale(renderer_, &scale, &unused);
  const Revisions now = revisions(scene);
  return l.valid && l.scene == &scene && l.camera == scene.camera && l.scale == scale &&
         l.drawn_at.canvas == now.canvas && l.drawn_at.overlay == now.overlay &&
         l.drawn_at.canvas_tree == now.canvas_tree && l.drawn_at.overlay_tree == now.overlay_tree;
}

// The frame a fade ends on is its upper layer as it stands, when nothing else changed meanwhile: the
// view drawn whole, with the fades over. The layers go then: a screen at rest keeps no more memory
// than it did before it faded in.
bool SceneRenderer::end_fade(const Scene& scene) {
  FadeLayers& l = layers_;
  if (!l.composited) return false;
  l.composited = false;
  const bool held = layers_hold(scene);
  if (held) {
    const SDL_Rect view{0, 0, static_cast<int>(kViewWidth), static_cast<int>(kViewHeight)};
    SDL_SetTextureAlphaMod(l.over.get(), 255);
    SDL_SetTextureBlendMode(l.over.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, l.over.get(), nullptr, &view);
    record(scene, nullptr);
  }
  l.drop_oldest();
  return held;
}

bool SceneRenderer::make_layers(const Scene& scene) {
  FadeLayers& l = layers_;
  l.valid = false;
  float sx = 1;
  float sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  const int w = std::max(1, static_cast<int>(std::floor(kViewWidth * sx)));
  const int h = std::max(1, static_cast<int>(std::floor(kViewHeight * sy)));
  const Uint32 format = output_format(renderer_, surface_format_);
  if (!l.under || !l.over || l.w != w || l.h != h || l.format != format) {
    l.under.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
    // Without an alpha channel of its own the upper layer is blended by its alpha alone, which SDL
    // does several times faster.
    const Uint32 plain = SDL_ISPIXELFORMAT_ALPHA(format) ? Uint32{SDL_PIXELFORMAT_RGB888} : format;
    l.over.reset(SDL_CreateTexture(renderer_, plain, SDL_TEXTUREACCESS_TARGET, w, h));
    l.w = w;
    l.h = h;
    l.format = format;
    if (!l.under || !l.over) {
      l.drop_oldest();
      return false;
    }
    budget_.let_go(l.bytes);
    l.bytes = 2 * static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    budget_.kept(l.bytes);
  }
  l.used = budget_.frame();
  budget_.trim();
  record(scene, nullptr);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  for (const Layer layer : {Layer::under, Layer::over}) {
    SDL_SetRenderTarget(renderer_, layer == Layer::under ? l.under.get() : l.over.get());
    SDL_RenderSetScale(renderer_, sx, sy);
    paint_layer(layer);
  }
  SDL_SetRenderTarget(renderer_, target);
  // Back on a texture of ours, the scale is ours to set again; the window's own comes back by itself.
  if (target != nullptr) SDL_RenderSetScale(renderer_, sx, sy);
  l.scene = &scene;
  l.camera = scene.camera;
  l.scale = sx;
  l.fading = fading_;
  l.drawn_at = revisions(scene);
  l.valid = true;
  return true;
}

// Only the fading panels' nodes are faded (one alpha, none within another), so a node's fade says
// whether it is on one of them.
void SceneRenderer::paint_layer(Layer layer) {
  clear();
  fill({0, 0, kViewWidth, kViewHeight}, kBackground);
  for (const Drawn& d : drawn_) {
    if (layer == Layer::under && d.fade < 1) continue;
    if (may_show(d.box)) draw_node(*d.node, d.box, 1);
  }
}

}  // namespace wq::engine::sdl
