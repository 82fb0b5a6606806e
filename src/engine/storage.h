#pragma once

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
  // Replaces the whole file so that a reader sees the old or the new bytes,
  // never a mix. False when the write failed; the old file is then intact.
  virtual bool write_atomic(std::string_view name, std::string_view text) = 0;
  // Renames a file within the folder; false when `to` exists or on failure.
  virtual bool rename(std::string_view from, std::string_view to) = 0;
  // The folder joined with the name, for messages and the record's path.
  virtual std::string full_path(std::string_view name) const = 0;
};

bool is_plain_file_name(std::string_view name);

class DirStorage final : public Storage {
 public:
  explicit DirStorage(std::filesystem::path dir);
  bool exists(std::string_view name) const override;
  std::optional<std::string> read(std::string_view name) const override;
  bool write_atomic(std::string_view name, std::string_view text) override;
  bool rename(std::string_view from, std::string_view to) override;
  std::string full_path(std::string_view name) const override;

 private:
  std::filesystem::path dir_;
};

// In-memory folder for tests; writes can be made to fail like a full disk.
class MemoryStorage final : public Storage {
 public:
  bool exists(std::string_view name) const override;
  std::optional<std::string> read(std::string_view name) const override;
  bool write_atomic(std::string_view name, std::string_view text) override;
  bool rename(std::string_view from, std::string_view to) override;
  std::string full_path(std::string_view name) const override;

  std::map<std::string, std::string, std::less<>> files;
  bool fail_writes = false;
  bool fail_renames = false;
  int writes = 0;  // successful writes, so tests can see skipped ones
};

}  // namespace wq::engine
