#include "app/data_folder.h"

#include "state/load.h"

namespace wq::app {

DataFolder open_data_folder(const std::string& dir) {
  DataFolder folder;
  folder.lock = engine::FolderLock::take(dir, kLockFileName);
  if (folder.lock.state() == engine::FolderLock::State::busy) {
    folder.refusal = "another game is running on this data folder (" + dir + ")";
    return folder;
  }
  folder.storage = std::make_unique<engine::DirStorage>(dir);
  // Without the lock another game may be mid-write: its temporary is not stale.
  if (folder.lock.state() == engine::FolderLock::State::held) {
    folder.storage->remove_stale_temporaries(state::kSaveFileName);
  }
  return folder;
}

}  // namespace wq::app
