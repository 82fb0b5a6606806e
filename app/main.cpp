#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/options.h"
#include "app/window_entry.h"
#include "engine/storage.h"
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

  scenes::GameRun run(std::make_unique<engine::DirStorage>(app::data_folder(options)), options.seed);
  run.log.set_echo(stderr);
  if (!run.start()) {
    std::cerr << "wq: " << run.engine.error() << '\n';
    return 1;
  }
  if (!options.headless) return app::run_window(run);

  app::DriverOptions driver_options{app::screenshot_function()};
  if (options.script == "-") return app::run_script(run, std::cin, std::cout, std::cerr, driver_options);
  std::ifstream script(options.script);
  if (!script) {
    std::cerr << "wq: cannot read the script '" << options.script << "'\n";
    return 1;
  }
  return app::run_script(run, script, std::cout, std::cerr, driver_options);
}
