#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wq::engine {

// The app's private data folder. Names are plain file names inside it; a name
// that would reach outside the folder is refused.
class Storage {
 public:
  virtual ~Storage() = default;
  virtual bool exists(std::string_view name) const = 0;
  virtual std::optional<std::string> read(std::string_view name) const = 0;
  struct Bounded {
    std::optional<std::string> text;
    bool too_large = false;
  };
  // Like read, but a file of more than max_bytes is refused by its size before
  // any of it is read, and reading stops there should it grow meanwhile.
  virtual Bounded read_at_most(std::string_view name, std::size_t max_bytes) const = 0;
  // True when anything at all holds the name: a file, a folder, a link (a
  // dangling one too).
  virtual bool name_taken(std::string_view name) const = 0;
  // Replaces the whole file so that a reader sees the old or the new bytes,
  // never a mix, and so that the new bytes survive a power loss once this
  // returns true. False when the write failed; the old file is then intact.
  virtual bool write_atomic(std::string_view name, std::string_view text) = 0;
  // Renames a file within the folder; false when `to` exists or on failure.
  virtual bool rename(std::string_view from, std::string_view to) = 0;
  // The folder joined with the name, for messages and the record's path.
  virtual std::string full_path(std::string_view name) const = 0;
  // True while the file is still the one this storage last wrote or read;
  // false once it was removed, replaced or changed from outside, or when it
  // cannot be examined. Cheap enough for every frame.
  virtual bool unchanged_since_last_write(std::string_view name) const = 0;
};

bool is_plain_file_name(std::string_view name);

class DirStorage final : public Storage {
 public:
  explicit DirStorage(std::filesystem::path dir);
  bool exists(std::string_view name) const override;
  std::optional<std::string> read(std::string_view name) const override;
  Bounded read_at_most(std::string_view name, std::size_t max_bytes) const override;
  bool name_taken(std::string_view name) const override;
  bool write_atomic(std::string_view name, std::string_view text) override;
  bool rename(std::string_view from, std::string_view to) override;
  std::string full_path(std::string_view name) const override;
  bool unchanged_since_last_write(std::string_view name) const override;

  // Removes what write_atomic of this name left behind when the program
  // died mid-write; never the file itself nor anything else. Only safe while
  // holding the folder's lock. The number removed.
  int remove_stale_temporaries(std::string_view name);

 private:
  // What tells one file from another that took its name.
  struct Identity {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
  };
  void remember(std::string_view name, int fd) const;

  std::filesystem::path dir_;
  mutable std::map<std::string, Identity, std::less<>> seen_;
};

// An exclusive hold on a data folder for the life of this object, so that two
// games never write one save. The folder itself is locked, which no removal
// or replacement of a file can undo, and so is a lock file in it, which is
// what earlier versions of the game look at. The kernel lets go when the
// process ends, however it ends, so a crash leaves no stale lock.
class FolderLock {
 public:
  // `unavailable`: the folder cannot be opened (nor, then, saved in); the
  // game may play on. `refused`: it opens but cannot be locked.
  enum class State { held, busy, unavailable, refused };

  // Never waits: a folder already held gives `busy` at once.
  static FolderLock take(const std::filesystem::path& dir, std::string_view lock_name);

  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State state() const { return state_; }
  // Why the folder could not be locked, when unavailable or refused.
  const std::string& error() const { return error_; }
  // Lets go of the folder now; the lock file stays.
  void release();

 private:
  int folder_fd_ = -1;
  int file_fd_ = -1;
  State state_ = State::unavailable;
  std::string error_;
};

// In-memory folder for tests; writes can be made to fail like a full disk.
class MemoryStorage final : public Storage {
 public:
  bool exists(std::string_view name) const override;
  std::optional<std::string> read(std::string_view name) const override;
  Bounded read_at_most(std::string_view name, std::size_t max_bytes) const override;
  bool name_taken(std::string_view name) const override;
  bool write_atomic(std::string_view name, std::string_view text) override;
  bool rename(std::string_view from, std::string_view to) override;
  std::string full_path(std::string_view name) const override;
  bool unchanged_since_last_write(std::string_view name) const override;

  std::map<std::string, std::string, std::less<>> files;
  bool fail_writes = false;
  bool fail_renames = false;
  int writes = 0;  // successful writes, so tests can see skipped ones

 private:
  mutable std::map<std::string, std::string, std::less<>> seen_;
};

}  // namespace wq::engine
