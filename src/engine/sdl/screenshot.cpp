/*
 * Draws one scene into a surface in memory through SDL's software renderer and saves the pixels as
 * a PNG. The overload that takes a folder wraps it in a new sprite book, so nothing read from the
 * folder is kept for the next call.
 */
#include "engine/sdl/screenshot.h"

#include <SDL_image.h>

#include "engine/sdl/handles.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_context.h"

namespace wq::engine::sdl {

bool screenshot(const Scene& scene, const std::string& png_path, const std::string& assets_dir,
                std::string* error) {
  return screenshot(scene, png_path, std::make_shared<SpriteBook>(assets_dir), error);
}

bool screenshot(const Scene& scene, const std::string& png_path, std::shared_ptr<SpriteBook> sprites,
                std::string* error) {
  auto fail = [error](std::string why) {
    if (error != nullptr) *error = std::move(why);
    return false;
  };
  // The software renderer draws on a plain surface: no video subsystem at all.
  SdlContext context(0);
  if (!context.ok()) return fail(context.error());
  const int w = static_cast<int>(kViewWidth);
  const int h = static_cast<int>(kViewHeight);
  // Locals are destroyed in reverse order, so the renderer goes before the surface it draws on,
  // and both go before the context.
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return fail(std::string("cannot make a surface: ") + SDL_GetError());
  RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return fail(std::string("cannot make a software renderer: ") + SDL_GetError());
  SDL_RenderSetLogicalSize(renderer.get(), w, h);
  {
    SceneRenderer drawer(renderer.get(), std::move(sprites));
    if (!drawer.error().empty()) return fail(drawer.error());
    drawer.draw(scene);
    // SDL may queue draw calls; presenting carries them out, so the surface holds the finished
    // picture before it is saved.
    SDL_RenderPresent(renderer.get());
  }
  if (IMG_SavePNG(surface.get(), png_path.c_str()) != 0) {
    return fail("cannot write " + png_path + ": " + IMG_GetError());
  }
  return true;
}

}  // namespace wq::engine::sdl
