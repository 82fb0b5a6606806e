/*
 * Picks the data folder by trying its sources in a fixed order and stopping at the first that
 * counts. It looks at no folder on disk and creates none. The sources come in as functions, so the
 * password database is asked only after the environment gave no usable home.
 */
#include "app/data_folder_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace wq::app {
namespace {

// An empty path does not count either, as it does not start with '/'.
std::optional<std::string> absolute(std::optional<std::string> path) {
  if (!path || !path->starts_with('/')) return std::nullopt;
  return path;
}

}  // namespace

FolderSources process_folder_sources() {
  return {
      [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) return std::nullopt;
        return value;
      },
      []() -> std::optional<std::string> {
        long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        // sysconf gives -1 when the system sets no limit, so a size is assumed.
        std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
            found->pw_dir == nullptr)
          return std::nullopt;
        // Copied, since pw_dir points into buffer, which ends with this call.
        return std::string(found->pw_dir);
      },
  };
}

std::optional<std::string> data_folder_path(const Options& options, const FolderSources& sources) {
  if (!options.data_dir.empty()) return options.data_dir;
  // Unlike the two variables below, this one may be relative.
  if (auto dir = sources.env("WQ_DATA_DIR"); dir && !dir->empty()) return dir;
  if (auto xdg = absolute(sources.env("XDG_DATA_HOME"))) return *xdg + "/wq";
  auto home = absolute(sources.env("HOME"));
  if (!home) home = absolute(sources.password_home());
  if (!home) return std::nullopt;
  return *home + "/.local/share/wq";
}

}  // namespace wq::app
