#include "app/window_entry.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/kept_aside_notice.h"
#include "engine/sdl/message_box.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/system_browser.h"
#include "engine/sdl/window.h"

namespace wq::app {

std::string assets_folder() {
  if (const char* dir = std::getenv("WQ_ASSETS_DIR"); dir != nullptr && *dir != '\0') return dir;
  std::error_code ec;
  const auto beside = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "assets";
  if (!ec && std::filesystem::is_directory(beside, ec)) return beside.string();
  return WQ_SOURCE_ASSETS_DIR;
}

void show_error_box(const std::string& text) { engine::sdl::show_error_box("wq", text); }

// The run's frame, not the engine's alone: the ad network's clock advances there. A save kept aside is
// told in a box as well as in the log, for a player who sees no terminal.
int run_window(scenes::GameRun& run, std::function<bool()> stop_requested) {
  // Only a player at the window follows a link; scripts and tests record it.
  run.browser.set_opener([&run](const std::string& address) {
    std::string error;
    if (!engine::sdl::open_in_system_browser(address, &error))
      run.log.error("cannot open " + address + ": " + error);
  });
  KeptAsideNotice notice;
  const auto frame = [&run, &notice](float seconds) {
    run.frame(seconds);
    if (const auto text = notice.due(run.load.file)) engine::sdl::show_notice_box("wq", *text);
  };
  return engine::sdl::run_window(run.engine, frame, {assets_folder(), true, std::move(stop_requested)});
}

std::function<bool(const engine::Scene&, const std::string&, std::string*)> screenshot_function() {
  // One book for the whole script, so each missing picture is reported once.
  auto sprites = std::make_shared<engine::sdl::SpriteBook>(assets_folder());
  return [sprites](const engine::Scene& scene, const std::string& path, std::string* error) {
    return engine::sdl::screenshot(scene, path, sprites, error);
  };
}

}  // namespace wq::app
