#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace wq::engine::sdl {

struct WindowOptions {
  // Where sprites are looked up by name (sprite_book.h).
  std::string assets_dir;
  // Without it frames are paced to about 60 a second by waiting.
  bool vsync = true;
  // Looked at every turn of the loop: true ends the play as closing the window does.
  std::function<bool()> stop_requested = nullptr;
};

// Runs one frame of the game: the engine's frame and whatever services live beside it.
using FrameStep = std::function<void(float seconds)>;

// Opens the game's window and plays until it is closed or told to stop (0). Without a
// display, or when the scene cannot be built, it says so on stderr (1).
int run_window(Engine& engine, const FrameStep& frame, const WindowOptions& options);

}  // namespace wq::engine::sdl
