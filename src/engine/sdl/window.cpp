#include "engine/sdl/window.h"

#include <iostream>
#include <string_view>

#include "engine/sdl/handles.h"
#include "engine/sdl/press.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_context.h"

namespace wq::engine::sdl {
namespace {

constexpr double kPacedFrameSeconds = 1.0 / 60;

int no_display(const std::string& why) {
  std::cerr << "wq: no display to open a window on (" << why << ").\n"
            << "wq: to play without a window: wq --headless --script FILE\n";
  return 1;
}

int failed(const std::string& why) {
  std::cerr << "wq: " << why << "\n";
  return 1;
}

// Without a display SDL falls back to drivers that show nothing; a window
// there would play unseen, so they count only when asked for by name.
bool shows_nothing() {
  const char* current = SDL_GetCurrentVideoDriver();
  if (current == nullptr) return true;
  const std::string_view driver(current);
  if (driver != "offscreen" && driver != "dummy") return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked == nullptr || std::string_view(asked).find(driver) == std::string_view::npos;
}

RendererHandle make_renderer(SDL_Window* window, bool vsync) {
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  RendererHandle renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  return renderer;
}

}  // namespace

int run_window(Engine& engine, const WindowOptions& options) {
  if (!engine.error().empty()) return failed(engine.error());
  SdlContext context(SDL_INIT_VIDEO);
  if (!context.ok()) return no_display(context.error());
  if (shows_nothing()) return no_display("SDL found only a video driver that shows nothing");
  WindowHandle window(SDL_CreateWindow("wq", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(kViewWidth), static_cast<int>(kViewHeight),
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) return no_display(std::string("SDL: ") + SDL_GetError());
  RendererHandle renderer = make_renderer(window.get(), options.vsync);
  if (!renderer) return failed(std::string("cannot draw into the window: ") + SDL_GetError());
  SDL_RenderSetLogicalSize(renderer.get(), static_cast<int>(kViewWidth), static_cast<int>(kViewHeight));
  SceneRenderer drawer(renderer.get(), options.assets_dir);
  if (!drawer.error().empty()) return failed(drawer.error());

  engine.ensure_started();
  const auto ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT) return 0;
      if (auto point = press_point(event)) engine.press_at(*point);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    engine.frame(static_cast<float>(static_cast<double>(now - last) / ticks_per_second));
    last = now;
    if (!engine.error().empty()) return failed(engine.error());

    if (const Scene* scene = engine.scene()) {
      drawer.draw(*scene);
    } else {
      drawer.clear();
    }
    SDL_RenderPresent(renderer.get());

    // Vsync may be off or ignored (a hidden window); do not spin a core.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks_per_second;
    if (spent < kPacedFrameSeconds) SDL_Delay(static_cast<Uint32>((kPacedFrameSeconds - spent) * 1000));
  }
}

}  // namespace wq::engine::sdl
