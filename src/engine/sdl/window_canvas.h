#pragma once

#include <SDL.h>

#include "engine/scene.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/scene_renderer.h"

namespace wq::engine::sdl {

// Where the window's frames are drawn so that a change repaints only what it touched.
enum class FrameStore {
  // The renderer keeps its last frame after presenting it (SDL's software one, on the window's
  // own pixels): changes are drawn straight into it.
  output,
  // It does not (a GPU's back buffers come and go), but it draws into textures: the frame lives in
  // one that persists, and is copied to the window to present it.
  texture,
  // Neither: every change draws the whole view.
  none,
};

FrameStore frame_store_for(SDL_Renderer* renderer);

// Draws the view into the window's renderer, at the logical 1280 x 720 size, and presents it when it
// changed.
class WindowCanvas {
 public:
  WindowCanvas(SDL_Renderer* renderer, SceneRenderer& drawer, FrameStore store)
      : renderer_(renderer), drawer_(drawer), store_(store) {}

  // `whole` after anything that may have spoiled what the window shows (exposed, resized, another
  // scene). True when it presented a frame.
  bool show(const Scene* scene, bool whole);
  FrameStore store() const { return store_; }

 private:
  bool into_texture(const Scene& scene);

  SDL_Renderer* renderer_;
  SceneRenderer& drawer_;
  FrameStore store_;
  TextureHandle frame_;
  int frame_w_ = 0;
  int frame_h_ = 0;
};

}  // namespace wq::engine::sdl
