#pragma once

#include <functional>
#include <string>

#include "engine/scene.h"
#include "scenes/game_run.h"

namespace wq::app {

// Opens the window and plays until it is closed or `stop_requested` says so;
// 1 when there is no display.
int run_window(scenes::GameRun& run, std::function<bool()> stop_requested);
// The driver's `screenshot`, drawn as the window draws.
std::function<bool(const engine::Scene&, const std::string& path, std::string* error)> screenshot_function();
// The same words in a message box, for a player who started the game from a
// desktop and sees no terminal.
void show_error_box(const std::string& text);
// WQ_ASSETS_DIR, else the assets folder beside the program or the sources.
std::string assets_folder();

}  // namespace wq::app
