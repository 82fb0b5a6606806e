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
  // Set when another game holds the folder or it cannot be locked; nothing in
  // it was read or written.
  std::string refusal;
};

DataFolder open_data_folder(const std::string& dir);
// The end of a game on the folder, its storage moved to the game: what a
// write left half done goes, and the lock is let go of (its file stays).
void close_data_folder(DataFolder& folder, engine::DirStorage& storage);

}  // namespace wq::app
