#include "engine/sdl/window.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "engine/held_look.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/large_blocks.h"
#include "engine/sdl/press.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_context.h"
#include "engine/sdl/window_canvas.h"
#include "engine/view_changes.h"

namespace wq::engine::sdl {
namespace {

constexpr double kPacedFrameSeconds = 1.0 / 60;

int no_display(const std::string& why) {
  std::cerr << "wq: no display to open a window on (" << why << ").\n"
            << "wq: to play without a window: bash scripts/play.sh --headless --script FILE\n";
  return 1;
}

bool is_display_driver(std::string_view driver) { return driver != "offscreen" && driver != "dummy"; }

// Without a Wayland socket to reach, SDL's Wayland driver only has the client
// library print a complaint about XDG_RUNTIME_DIR that means nothing to a
// player; the other drivers are tried in SDL's own order. Undone on leaving.
class UnreachableWaylandSkipped {
 public:
  UnreachableWaylandSkipped() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || wayland_reachable()) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
      const std::string_view driver(SDL_GetVideoDriver(i));
      if (driver == "wayland" || !is_display_driver(driver)) continue;
      if (!drivers.empty()) drivers += ',';
      drivers += driver;
    }
    if (drivers.empty()) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    set_ = true;
  }
  UnreachableWaylandSkipped(const UnreachableWaylandSkipped&) = delete;
  UnreachableWaylandSkipped& operator=(const UnreachableWaylandSkipped&) = delete;
  ~UnreachableWaylandSkipped() {
    if (set_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }

 private:
  static bool wayland_reachable() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (display != nullptr && display[0] == '/') return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime != nullptr && std::filesystem::is_directory(runtime, ignored);
  }

  bool set_ = false;
};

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
  if (is_display_driver(driver)) return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked == nullptr || std::string_view(asked).find(driver) == std::string_view::npos;
}

// A GL driver that rasterises on the processor draws every frame slower and
// in far more memory than SDL's own software renderer on the window surface.
bool gl_is_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
  if (std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (get_string == nullptr) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = get_string(kGlRenderer);
  if (name == nullptr) return false;
  const std::string_view gl(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (gl.find(soft) != std::string_view::npos) return true;
  }
  return false;
}

// Without a graphics device node GL can only rasterise on the processor;
// asking it would load that rasteriser (tens of megabytes) for nothing.
bool has_graphics_device() {
  std::error_code ec;
  if (::access("/dev/nvidiactl", R_OK | W_OK) == 0) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if ((name.starts_with("renderD") || name.starts_with("card")) &&
        ::access(entry.path().c_str(), R_OK | W_OK) == 0)
      return true;
  }
  return false;
}

RendererHandle make_renderer(SDL_Window* window, bool vsync) {
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  RendererHandle renderer;
  if (has_graphics_device()) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync));
  if (renderer && gl_is_software(renderer.get())) renderer.reset();
  if (!renderer) {
    // Straight into the window's own pixels, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  return renderer;
}

bool needs_redraw(const SDL_Event& event) {
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return true;
    default:
      return false;
  }
}

// A second tap this soon after the last one, and this near it, is the second
// half of a double tap.
constexpr Uint32 kDoubleTapMs = 400;
constexpr float kDoubleTapReach = 40;

// Seconds on SDL's tick clock, of which an event's timestamp holds the low 32 bits.
double seconds_now() { return static_cast<double>(SDL_GetTicks64()) / 1000; }
double event_seconds(Uint32 timestamp) {
  const Uint64 now = SDL_GetTicks64();
  const Uint32 ago = static_cast<Uint32>(now) - timestamp;
  return static_cast<double>(now - std::min<Uint64>(ago, now)) / 1000;
}

class Pointer {
 public:
  void handle(Engine& engine, const SDL_Event& event) {
    if (const auto point = motion_point(event)) held_look_.moved(engine.scene(), *point);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE)
      held_look_.release(engine.scene());
    const auto pointer = pointer_event(event);
    if (!pointer) return;
    if (!pointer->down) {
      // Before the press acts: it may drop the scene the button is on.
      held_look_.release(engine.scene());
      engine.pointer_up(pointer->point);
      return;
    }
    bool repeat = false;
    const double at =
        event_seconds(event.type == SDL_MOUSEBUTTONDOWN ? event.button.timestamp : event.tfinger.timestamp);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      repeat = event.button.clicks >= 2;
    } else {
      const Vec2 d = pointer->point - last_tap_;
      repeat = tapped_ && event.tfinger.timestamp - last_tap_ms_ <= kDoubleTapMs &&
               d.x * d.x + d.y * d.y <= kDoubleTapReach * kDoubleTapReach;
      tapped_ = true;
      last_tap_ = pointer->point;
      last_tap_ms_ = event.tfinger.timestamp;
    }
    held_look_.hold(engine.scene(), engine.pointer_down(pointer->point, repeat, at));
  }

 private:
  HeldLook held_look_;
  bool tapped_ = false;
  Vec2 last_tap_;
  Uint32 last_tap_ms_ = 0;
};

}  // namespace

int run_window(Engine& engine, const FrameStep& frame, const WindowOptions& options) {
  if (!engine.error().empty()) return failed(engine.error());
  return_large_blocks_to_system();
  const UnreachableWaylandSkipped wayland;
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
  WindowCanvas canvas(renderer.get(), drawer, frame_store_for(renderer.get()));

  engine.ensure_started();
  const auto ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto frame_ticks = static_cast<Uint64>(ticks_per_second * kPacedFrameSeconds);
  Uint64 last = SDL_GetPerformanceCounter();
  Uint64 next_frame = last;
  ViewChanges changes;
  Pointer pointer;
  const Scene* drawn_scene = nullptr;
  bool redraw = true;
  auto handle = [&](const SDL_Event& event) {
    if (needs_redraw(event)) redraw = true;
    pointer.handle(engine, event);
  };
  for (;;) {
    if (options.stop_requested && options.stop_requested()) return 0;
    // Asleep until the next frame is due or input arrives.
    SDL_Event event;
    const Uint64 before = SDL_GetPerformanceCounter();
    if (before < next_frame) {
      const auto wait_ms =
          static_cast<int>(static_cast<double>(next_frame - before) * 1000 / ticks_per_second);
      if (SDL_WaitEventTimeout(&event, std::max(wait_ms, 1)) != 0) {
        if (event.type == SDL_QUIT) return 0;
        handle(event);
      }
    }
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT) return 0;
      handle(event);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next_frame) continue;
    // Behind by more than a frame (a stall): start counting again from now.
    next_frame = now - next_frame > frame_ticks ? now + frame_ticks : next_frame + frame_ticks;
    frame(static_cast<float>(static_cast<double>(now - last) / ticks_per_second));
    last = now;
    if (!engine.error().empty()) return failed(engine.error());

    // Drawn only when something may have changed, and then only where it did.
    const Scene* scene = engine.scene();
    const bool changed = scene != nullptr && changes.update(*scene);
    if (!redraw && !changed && scene == drawn_scene) continue;
    // The tap lock counts a button's age from the frame that first showed it.
    if (canvas.show(scene, redraw || scene != drawn_scene)) engine.view_drawn(seconds_now());
    redraw = false;
    drawn_scene = scene;
  }
}

}  // namespace wq::engine::sdl
