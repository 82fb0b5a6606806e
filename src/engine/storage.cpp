/*
 * Keeps named records as files in one folder or, for tests, in a map, and holds an exclusive lock
 * on such a folder. A disk write fills a fresh temporary beside the target, syncs it, renames it
 * over the target and then syncs the folder. Reads and writes also note in seen_ what they saw,
 * and the unchanged check compares that with the present file. Callers should take the folder lock
 * before clearing stale temporaries, since a leftover looks just like one another writer is still
 * filling.
 */
#include "engine/storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>

namespace wq::engine {

namespace {

// mkstemp's six random characters follow this.
std::string temporary_prefix(std::string_view name) { return std::string(name) + ".tmp."; }

// For the name "save" this accepts "save.tmp" and "save.tmp.a1B2c3", but not "save.tmp.old", whose
// ending has three characters instead of six. The exact lengths keep other files that merely begin
// alike from being deleted by the cleanup.
bool is_temporary_of(std::string_view file, std::string_view name) {
  // The fixed name earlier versions wrote through counts as ours too.
  if (file.size() == name.size() + 4 && file.starts_with(name) && file.ends_with(".tmp")) return true;
  const std::string prefix = temporary_prefix(name);
  if (file.size() != prefix.size() + 6 || !file.starts_with(prefix)) return false;
  for (const char c : file.substr(prefix.size())) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

// The kernel may take only part of the text, so the rest is offered again until none is left. A
// result of zero counts as failure, as retrying it could loop forever; empty text succeeds without
// a call.
bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A rename is only durable once the folder holding the new name is synced.
bool sync_folder(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// A save the player linked elsewhere is replaced where the link leads (even
// where nothing is yet), so the link stays and its file gets the record.
std::filesystem::path written_through(const std::filesystem::path& name) {
  // As many links in a row as the kernel itself follows; a loop leads to no
  // file, and the link in the folder is what is replaced.
  constexpr int kMaxLinks = 40;
  std::filesystem::path file = name;
  std::error_code ec;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    // A name that does not exist is no link either, so a dangling link ends here with the missing
    // file it points to.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return file;
    const auto target = std::filesystem::read_symlink(file, ec);
    if (ec) return name;
    // A relative target counts from the link's own folder: /data/save leading to ../other/save
    // becomes /data/../other/save.
    file = file.parent_path() / target;  // an absolute target stands alone
  }
  return name;
}

}  // namespace

// Both kinds of slash are refused on every platform. A zero byte is refused because the system
// calls take C strings and would stop at it, opening a different file than the one named.
bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

DirStorage::DirStorage(std::filesystem::path dir) : dir_(std::move(dir)) {}

bool DirStorage::exists(std::string_view name) const {
  if (!is_plain_file_name(name)) return false;
  std::error_code ec;
  // This follows links, so a link to a regular file exists, while a folder or a dangling link does
  // not; name_taken counts those too.
  return std::filesystem::is_regular_file(dir_ / name, ec);
}

// Examines the open descriptor rather than the name, so what is noted belongs to the bytes just
// read or written even if another file has taken the name since. When that fails the old entry is
// dropped, and the unchanged check then answers false.
void DirStorage::remember(std::string_view name, int fd) const {
  struct stat st {};
  auto it = seen_.find(name);
  if (::fstat(fd, &st) != 0) {
    if (it != seen_.end()) seen_.erase(it);
    return;
  }
  // The path is joined once and kept, so the check made every frame builds no strings.
  if (it == seen_.end()) it = seen_.emplace(std::string(name), Identity{(dir_ / name).string()}).first;
  it->second.device = st.st_dev;
  it->second.inode = st.st_ino;
  it->second.size = st.st_size;
  it->second.modified = st.st_mtim;
}

bool DirStorage::unchanged_since_last_write(std::string_view name) const {
  const auto it = seen_.find(name);
  if (it == seen_.end()) return false;
  struct stat st {};
  // Follows links as the open in read_at_most does, so both look at the same file behind a linked
  // name.
  if (::stat(it->second.path.c_str(), &st) != 0) return false;
  const Identity& was = it->second;
  return st.st_dev == was.device && st.st_ino == was.inode && st.st_size == was.size &&
         st.st_mtim.tv_sec == was.modified.tv_sec && st.st_mtim.tv_nsec == was.modified.tv_nsec;
}

std::optional<std::string> DirStorage::read(std::string_view name) const {
  // npos is the largest size there is, so the limit never takes effect.
  return read_at_most(name, std::string::npos).text;
}

// Has three outcomes: the text, too_large without text, or neither when the name is refused or the
// file cannot be opened or read.
Storage::Bounded DirStorage::read_at_most(std::string_view name, std::size_t max_bytes) const {
  if (!is_plain_file_name(name)) return {};
  const int fd = ::open((dir_ / name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  if (::fstat(fd, &st) == 0 && static_cast<std::uintmax_t>(st.st_size) > max_bytes) {
    ::close(fd);
    return {std::nullopt, true};
  }
  std::string text;
  char buffer[1 << 14];
  bool ok = true;
  bool too_large = false;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    // The text never exceeds max_bytes, so the subtraction cannot wrap. With a limit of 20000 and
    // 16384 bytes held, 3616 more fit and a chunk of 4000 is refused.
    if (static_cast<std::size_t>(n) > max_bytes - text.size()) {
      too_large = true;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  // The identity of the bytes just read, so an unchanged record is not rewritten.
  if (ok && !too_large) remember(name, fd);
  ::close(fd);
  if (!ok || too_large) return {std::nullopt, too_large};
  return {std::move(text), false};
}

bool DirStorage::name_taken(std::string_view name) const {
  struct stat st {};
  return is_plain_file_name(name) && ::lstat((dir_ / name).c_str(), &st) == 0;
}

bool DirStorage::write_atomic(std::string_view name, std::string_view text) {
  if (!is_plain_file_name(name)) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  // The temporary goes into the folder of the final target, not of the link, because a rename
  // cannot cross file systems.
  const auto target = written_through(dir_ / name);
  // A name of its own for every write, so that no two writers share one.
  std::string temp =
      (target.parent_path() / temporary_prefix(target.filename().string())).string() + "XXXXXX";
  // Replaces the six X's in temp with the name it chose, which the rename and the unlink below
  // rely on.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // The bytes must reach the disk before the rename; otherwise a power loss could leave the new
  // name on an incomplete file.
  bool ok = write_all(fd, text) && ::fsync(fd) == 0;
  if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    ::close(fd);
    return false;
  }
  // The descriptor still refers to the same file after its rename, so this has to come before the
  // close.
  remember(name, fd);
  ok = ::close(fd) == 0;
  return sync_folder(target.parent_path()) && ok;
}

bool DirStorage::rename(std::string_view from, std::string_view to) {
  if (!is_plain_file_name(from) || !is_plain_file_name(to)) return false;
  std::error_code ec;
  // The rename below would silently replace an existing file, so that case is turned away first.
  if (std::filesystem::exists(dir_ / to, ec)) return false;
  std::filesystem::rename(dir_ / from, dir_ / to, ec);
  return !ec;
}

std::string DirStorage::full_path(std::string_view name) const { return (dir_ / name).string(); }

int DirStorage::remove_stale_temporaries(std::string_view name) {
  if (!is_plain_file_name(name)) return 0;
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
    std::error_code type_ec;
    // is_regular_file looks through links, so links need their own test to be left alone.
    if (!entry.is_regular_file(type_ec) || entry.is_symlink(type_ec)) continue;
    if (!is_temporary_of(entry.path().filename().string(), name)) continue;
    if (std::filesystem::remove(entry.path(), type_ec)) ++removed;
  }
  return removed;
}

namespace {

enum class Flocked { held, busy, failed };

// Leaves errno from a failed flock in place for the caller's message. The lock belongs to this
// opening of the file, so a second opening in the same process is busy as well.
Flocked flock_now(int fd) {
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return Flocked::held;
  return errno == EWOULDBLOCK ? Flocked::busy : Flocked::failed;
}

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

// The folder is locked first, then the file. Either lock alone is enough for held, unless the
// other one is found busy: a folder held here while someone else has the file gives busy, and the
// folder is let go again.
FolderLock FolderLock::take(const std::filesystem::path& dir, std::string_view lock_name) {
  FolderLock lock;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  lock.folder_fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock.folder_fd_ >= 0) {
    const Flocked folder = flock_now(lock.folder_fd_);
    if (folder != Flocked::held) {
      lock.state_ = folder == Flocked::busy ? State::busy : State::refused;
      // The message is built before release, whose close calls may overwrite errno.
      lock.error_ = dir.string() + ": " + std::strerror(errno);
      lock.release();
      return lock;
    }
    lock.state_ = State::held;
  } else {
    lock.error_ = dir.string() + ": " + std::strerror(errno);
  }

  // A folder that cannot take the lock file (read-only, or the name a
  // dangling link) is still held through the folder's own lock.
  const auto path = dir / lock_name;
  lock.file_fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // flock needs no write access, so a lock file that can only be read still serves.
  if (lock.file_fd_ < 0) lock.file_fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const Flocked file = lock.file_fd_ < 0 ? Flocked::failed : flock_now(lock.file_fd_);
  if (file == Flocked::busy) {
    lock.state_ = State::busy;
    lock.release();
  } else if (file == Flocked::held) {
    lock.state_ = State::held;
  } else {
    // With the folder held, failing to lock the file is no error and the state stays held.
    if (lock.state_ != State::held) lock.error_ = path.string() + ": " + std::strerror(errno);
    close_fd(lock.file_fd_);
  }
  return lock;
}

// Leaves state_ as it is, which take relies on when it sets busy or refused before releasing.
// Calling it twice is harmless, as closed descriptors become -1.
void FolderLock::release() {
  close_fd(file_fd_);
  close_fd(folder_fd_);
}

// The source is left with -1 descriptors, so its destructor cannot close, and thereby unlock, what
// moved here.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_fd_(std::exchange(other.folder_fd_, -1)),
      file_fd_(std::exchange(other.file_fd_, -1)),
      state_(std::exchange(other.state_, State::unavailable)),
      error_(std::move(other.error_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // The old hold ends only now, after the right-hand side was evaluated. Assigning a new take of
    // the same folder therefore yields busy unless release was called before.
    release();
    folder_fd_ = std::exchange(other.folder_fd_, -1);
    file_fd_ = std::exchange(other.file_fd_, -1);
    state_ = std::exchange(other.state_, State::unavailable);
    error_ = std::move(other.error_);
  }
  return *this;
}

FolderLock::~FolderLock() { release(); }

bool MemoryStorage::exists(std::string_view name) const { return files.find(name) != files.end(); }

std::optional<std::string> MemoryStorage::read(std::string_view name) const {
  return read_at_most(name, std::string::npos).text;
}

Storage::Bounded MemoryStorage::read_at_most(std::string_view name, std::size_t max_bytes) const {
  auto it = files.find(name);
  if (it == files.end()) return {};
  if (it->second.size() > max_bytes) return {std::nullopt, true};
  // Keeps a whole copy of the contents where DirStorage keeps an identity.
  seen_.insert_or_assign(std::string(name), it->second);
  return {it->second, false};
}

bool MemoryStorage::name_taken(std::string_view name) const { return exists(name); }

bool MemoryStorage::write_atomic(std::string_view name, std::string_view text) {
  // A refused write returns before either map or the counter changes.
  if (fail_writes || !is_plain_file_name(name)) return false;
  files.insert_or_assign(std::string(name), std::string(text));
  seen_.insert_or_assign(std::string(name), std::string(text));
  ++writes;
  return true;
}

bool MemoryStorage::rename(std::string_view from, std::string_view to) {
  auto it = files.find(from);
  if (fail_renames || it == files.end() || exists(to) || !is_plain_file_name(to)) return false;
  files.emplace(std::string(to), std::move(it->second));
  // Adding to a map leaves its iterators valid, so the old entry can still be erased through this
  // one.
  files.erase(it);
  return true;
}

std::string MemoryStorage::full_path(std::string_view name) const { return "memory/" + std::string(name); }

bool MemoryStorage::unchanged_since_last_write(std::string_view name) const {
  const auto file = files.find(name);
  const auto seen = seen_.find(name);
  // Compares contents, so putting back identical bytes from outside counts as unchanged here,
  // though DirStorage would notice the new file.
  return file != files.end() && seen != seen_.end() && file->second == seen->second;
}

}  // namespace wq::engine
