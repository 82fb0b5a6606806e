#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "app/data_folder_path.h"
#include "app/driver.h"
#include "app/exit_signals.h"
#include "app/options.h"
#include "app/script_input.h"
#include "app/window_entry.h"
#include "scenes/game_run.h"
#include "state/load.h"

namespace {

using namespace wq;

// Said on stderr and, for a player at a desktop who sees no terminal, in a box.
void refuse(const app::Options& options, const std::string& why) {
  std::cerr << "wq: " << why << '\n';
  if (!options.headless) app::show_error_box(why);
}

// The script, opened and read up to its first bytes, so a script that cannot
// be read is refused before the data folder is touched.
std::unique_ptr<app::ScriptInput> open_script(const app::Options& options, const app::ExitSignals& signals) {
  const auto stop = [&signals] { return signals.requested(); };
  if (options.script == "-") return std::make_unique<app::ScriptInput>("-", STDIN_FILENO, stop);
  if (const auto problem = app::script_problem(options.script)) {
    std::cerr << "wq: " << *problem << '\n';
    return nullptr;
  }
  const int fd = ::open(options.script.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::cerr << "wq: " << app::cannot_read_script(options.script, errno) << '\n';
    return nullptr;
  }
  auto input = std::make_unique<app::ScriptInput>(options.script, fd, stop);
  input->sgetc();
  if (!input->error().empty()) {
    std::cerr << "wq: " << input->error() << '\n';
    return nullptr;
  }
  return input;
}

// One game from its start to its end, however it ends: the window closed,
// the script over or failed, or a signal asking. A record changed since its
// last save is saved once more, and the folder tidied and let go of.
int play(const app::Options& options, const app::ExitSignals& signals) {
  std::unique_ptr<app::ScriptInput> input;
  if (options.headless) {
    input = open_script(options, signals);
    if (!input) return 1;
  }
  const auto dir = app::data_folder_path(options, app::process_folder_sources());
  if (!dir) {
    refuse(options,
           "no data folder: no home to keep it in (HOME is no absolute path and the password database "
           "gives none); name one with --data-dir DIR");
    return 2;
  }
  app::DataFolder folder = app::open_data_folder(*dir);
  if (!folder.refusal.empty()) {
    refuse(options, folder.refusal);
    return 1;
  }
  if (folder.lock.state() != engine::FolderLock::State::held) {
    std::cerr << "wq: cannot lock the data folder (" << folder.lock.error() << "); playing on\n";
  }

  engine::DirStorage& files = *folder.storage;
  scenes::GameRun run(std::move(folder.storage), options.seed);
  run.log.set_echo(stderr);
  if (!run.start()) {
    std::cerr << "wq: " << run.engine.error() << '\n';
    return 1;
  }
  const auto stop = [&signals] { return signals.requested(); };
  int status = 0;
  if (options.headless) {
    app::DriverOptions driver_options{app::screenshot_function(), stop, [&input] { return input->error(); }};
    std::istream commands(input.get());
    status = app::run_script(run, commands, std::cout, std::cerr, driver_options);
  } else {
    status = app::run_window(run, stop);
  }

  run.load.SaveGame();
  close_data_folder(folder, files);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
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
  // Before the window opens, so that its library leaves these signals to us.
  const app::ExitSignals signals;
  const int status = play(options, signals);
  std::cout.flush();
  signals.end_by_it();
  return status;
}
