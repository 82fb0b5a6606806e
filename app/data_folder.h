#pragma once

#include <memory>
#include <string>

#include "engine/storage.h"

namespace wq::app {

inline constexpr std::string_view kLockFileName = "wq.lock";

// The data folder opened for one running game: held against a second game,
// and cleared of what an earlier run left mid-write.
struct DataFolder {
  engine::FolderLock lock;
  std::unique_ptr<engine::DirStorage> storage;
  // Set when another game holds the folder; nothing in it was read or written.
  std::string refusal;
};

DataFolder open_data_folder(const std::string& dir);

}  // namespace wq::app
