#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/options.h"

namespace wq::app {

// What the data folder's place is read from, so that the rules can be tried
// without this process's environment or the real home.
struct FolderSources {
  // A variable of the environment; nothing when unset.
  std::function<std::optional<std::string>(std::string_view name)> env;
  // The user's home in the password database; asked only without a HOME.
  std::function<std::optional<std::string>()> password_home;
};

// This process's environment and the password entry of its user.
FolderSources process_folder_sources();

// --data-dir, else WQ_DATA_DIR, else by the XDG rules $XDG_DATA_HOME/wq or
// ~/.local/share/wq, where a relative XDG_DATA_HOME or HOME does not count
// (a game started from another folder would find another save) and without a
// HOME the home is the password database's. Nothing when there is no home.
std::optional<std::string> data_folder_path(const Options& options, const FolderSources& sources);

}  // namespace wq::app
