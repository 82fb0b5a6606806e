#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "scenes/game_run.h"

namespace wq::app {

struct DriverOptions {
  // Renders the view to a PNG file; empty when this build cannot.
  std::function<bool(const engine::Scene&, const std::string& path, std::string* error)> screenshot;
  // True once the game was asked to end: the script stops between frames, as
  // at its end. Empty: never.
  std::function<bool()> stop_requested;
  // Why the script could not be read on, when it could not. Empty: it always can.
  std::function<std::string()> read_error;
};

inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

// Buttons a finger can reach now: visible, enabled, in the view and on top at
// their centre, in drawing order.
std::vector<engine::Node*> pressable_buttons(engine::Scene& scene);

// Plays a script, one command a line, on a booted game at a fixed frame
// delta. Output of `state` and `screen` goes to `out`; a bad line stops the
// script with its number and the reason on `err`, and the result is 1.
int run_script(scenes::GameRun& run, std::istream& script, std::ostream& out, std::ostream& err,
               const DriverOptions& options);

// The two halves of run_script: the boot frame, then the commands.
bool run_boot_frame(scenes::GameRun& run, std::ostream& err);
int run_commands(scenes::GameRun& run, std::istream& script, std::ostream& out, std::ostream& err,
                 const DriverOptions& options);

}  // namespace wq::app
