#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "app/driver.h"
#include "app/options.h"
#include "app/window_entry.h"
#include "scenes/game_run.h"

int main(int argc, char** argv) {
  using namespace wq;
  const auto parsed = app::parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::cerr << "wq: " << parsed.error << "\n\n" << app::usage();
    return 2;
  }
  const app::Options& options = *parsed.options;
  if (options.help) {
    std::cout << app::usage();
    return 0;
  }
  std::ifstream script;
  if (options.headless && options.script != "-") {
    const auto problem = app::script_problem(options.script);
    if (!problem) script.open(options.script);
    if (problem || !script) {
      std::cerr << "wq: " << problem.value_or("cannot read the script '" + options.script + "'") << '\n';
      return 1;
    }
  }

  app::DataFolder folder = app::open_data_folder(app::data_folder(options));
  if (!folder.refusal.empty()) {
    std::cerr << "wq: " << folder.refusal << '\n';
    if (!options.headless) app::show_error_box(folder.refusal);
    return 1;
  }
  if (folder.lock.state() != engine::FolderLock::State::held) {
    std::cerr << "wq: cannot lock the data folder (" << folder.lock.error() << "); playing on\n";
  }

  scenes::GameRun run(std::move(folder.storage), options.seed);
  run.log.set_echo(stderr);
  if (!run.start()) {
    std::cerr << "wq: " << run.engine.error() << '\n';
    return 1;
  }
  if (!options.headless) return app::run_window(run);

  app::DriverOptions driver_options{app::screenshot_function()};
  std::istream& commands = options.script == "-" ? std::cin : script;
  return app::run_script(run, commands, std::cout, std::cerr, driver_options);
}
