// Walks one window through every screen the screenshot plays reach, in the four languages, and
// prints the process's peak resident memory: the pictures, texts and fade layers the window keeps
// must stay under their one budget however many screens it has shown (bench/window_walk.sh).
//
// Usage: wq_window_walk PLAYS_DIR ASSETS_DIR

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/large_blocks.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_context.h"
#include "engine/sdl/window_canvas.h"
#include "engine/storage.h"
#include "scenarios.h"
#include "scenes/game_run.h"
#include "state/load.h"

namespace {

namespace fs = std::filesystem;
using wq::engine::sdl::SceneRenderer;
using wq::engine::sdl::WindowCanvas;

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The save a new game writes, to change per play as scripts/screenshots.sh does.
nlohmann::json new_game_save() {
  const fs::path dir = wq::bench::fresh_folder("walk-new");
  wq::scenes::GameRun run(std::make_unique<wq::engine::DirStorage>(dir), 0);
  run.start();
  std::istringstream script("frames 1\n");
  std::ostringstream out;
  wq::app::run_script(run, script, out, out, {});
  return nlohmann::json::parse(read(dir / wq::state::kSaveFileName));
}

long peak_rss_kb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// The play's commands for the driver: its shots become draws in the window.
std::string commands(const std::string& play, const std::string& lang) {
  std::istringstream in(play);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("shot ", 0) == 0) line = "screenshot " + line.substr(5);
    out += std::regex_replace(line, std::regex(R"(\{lang\})"), lang) + "\n";
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: wq_window_walk PLAYS_DIR ASSETS_DIR\n";
    return 2;
  }
  std::vector<fs::path> plays;
  for (const auto& entry : fs::directory_iterator(argv[1])) {
    if (entry.path().extension() == ".play") plays.push_back(entry.path());
  }
  std::sort(plays.begin(), plays.end());

  // As the game's window does.
  wq::engine::sdl::return_large_blocks_to_system();
  wq::engine::sdl::SdlContext context(SDL_INIT_VIDEO);
  if (!context.ok()) {
    std::cerr << context.error() << "\n";
    return 1;
  }
  wq::engine::sdl::WindowHandle window(SDL_CreateWindow("wq", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                        1280, 720, SDL_WINDOW_RESIZABLE));
  if (!window) {
    std::cerr << SDL_GetError() << "\n";
    return 1;
  }
  // As the game's window draws without a graphics device: straight into the window's pixels.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  wq::engine::sdl::RendererHandle renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    std::cerr << SDL_GetError() << "\n";
    return 1;
  }
  SDL_RenderSetLogicalSize(renderer.get(), 1280, 720);
  SceneRenderer drawer(renderer.get(), argv[2]);
  WindowCanvas canvas(renderer.get(), drawer, wq::engine::sdl::frame_store_for(renderer.get()));

  const nlohmann::json template_save = new_game_save();
  int shown = 0;
  wq::app::DriverOptions options;
  options.screenshot = [&](const wq::engine::Scene& scene, const std::string&, std::string*) {
    SDL_PumpEvents();
    canvas.show(&scene, false);
    ++shown;
    return true;
  };
  for (const std::string lang : {"rus", "eng", "portu", "spa"}) {
    for (const fs::path& play : plays) {
      const std::string text = read(play);
      const fs::path dir = wq::bench::fresh_folder("walk-" + lang + "-" + play.stem().string());
      if (text.find("# new game") == std::string::npos) {
        nlohmann::json save = template_save;
        save["tutorial"] = 10;
        save["lang"] = lang;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
          if (line.rfind("# set ", 0) != 0) continue;
          std::istringstream set(line.substr(6));
          std::string key;
          std::string value;
          set >> key;
          std::getline(set >> std::ws, value);
          save[key] = nlohmann::json::parse(value);
        }
        std::ofstream(dir / wq::state::kSaveFileName) << save.dump();
      }
      wq::scenes::GameRun run(std::make_unique<wq::engine::DirStorage>(dir), 0);
      if (!run.start()) {
        std::cerr << play << " (" << lang << "): " << run.engine.error() << "\n";
        return 1;
      }
      std::istringstream script(commands(text, lang));
      std::ostringstream out;
      std::ostringstream err;
      if (wq::app::run_script(run, script, out, err, options) != 0) {
        std::cerr << play << " (" << lang << ") stopped: " << err.str();
        return 1;
      }
      // The next play's scene is another: nothing of this one may stay drawn from.
      canvas.show(nullptr, true);
    }
  }
  std::printf("screens=%d peak_rss_mb=%.1f textures_mb=%.1f\n", shown,
              static_cast<double>(peak_rss_kb()) / 1024,
              static_cast<double>(drawer.kept_bytes()) / (1 << 20));
  return 0;
}
