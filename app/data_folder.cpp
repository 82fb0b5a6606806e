#include "app/data_folder.h"

#include "state/load.h"

namespace wq::app {
namespace {

void remove_temporaries(const engine::FolderLock& lock, engine::DirStorage& storage) {
  // Without the lock another game may be mid-write: its temporary is not stale.
  if (lock.state() == engine::FolderLock::State::held) storage.remove_stale_temporaries(state::kSaveFileName);
}

}  // namespace

DataFolder open_data_folder(const std::string& dir) {
  DataFolder folder;
  folder.lock = engine::FolderLock::take(dir, kLockFileName);
  if (folder.lock.state() == engine::FolderLock::State::busy) {
    folder.refusal = "another game is running on this data folder (" + dir + ")";
    return folder;
  }
  // Unlocked, a second game could start on it and one of the two records be lost.
  if (folder.lock.state() == engine::FolderLock::State::refused) {
    folder.refusal = "cannot lock the data folder (" + folder.lock.error() + ")";
    return folder;
  }
  folder.storage = std::make_unique<engine::DirStorage>(dir);
  remove_temporaries(folder.lock, *folder.storage);
  return folder;
}

void close_data_folder(DataFolder& folder, engine::DirStorage& storage) {
  remove_temporaries(folder.lock, storage);
  folder.lock.release();
}

}  // namespace wq::app
