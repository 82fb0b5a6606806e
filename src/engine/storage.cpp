#include "engine/storage.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace wq::engine {

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

DirStorage::DirStorage(std::filesystem::path dir) : dir_(std::move(dir)) {}

bool DirStorage::exists(std::string_view name) const {
  if (!is_plain_file_name(name)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(dir_ / name, ec);
}

std::optional<std::string> DirStorage::read(std::string_view name) const {
  if (!is_plain_file_name(name)) return std::nullopt;
  std::ifstream in(dir_ / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool DirStorage::write_atomic(std::string_view name, std::string_view text) {
  if (!is_plain_file_name(name)) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  const auto target = dir_ / name;
  auto temp = target;
  temp += ".tmp";
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (out == nullptr) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  ok = std::fflush(out) == 0 && ok;
  ok = ::fsync(::fileno(out)) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  if (ok) {
    std::filesystem::rename(temp, target, ec);
    ok = !ec;
  }
  if (!ok) std::filesystem::remove(temp, ec);
  return ok;
}

bool DirStorage::rename(std::string_view from, std::string_view to) {
  if (!is_plain_file_name(from) || !is_plain_file_name(to)) return false;
  std::error_code ec;
  if (std::filesystem::exists(dir_ / to, ec)) return false;
  std::filesystem::rename(dir_ / from, dir_ / to, ec);
  return !ec;
}

std::string DirStorage::full_path(std::string_view name) const { return (dir_ / name).string(); }

bool MemoryStorage::exists(std::string_view name) const { return files.find(name) != files.end(); }

std::optional<std::string> MemoryStorage::read(std::string_view name) const {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

bool MemoryStorage::write_atomic(std::string_view name, std::string_view text) {
  if (fail_writes || !is_plain_file_name(name)) return false;
  files.insert_or_assign(std::string(name), std::string(text));
  ++writes;
  return true;
}

bool MemoryStorage::rename(std::string_view from, std::string_view to) {
  auto it = files.find(from);
  if (fail_renames || it == files.end() || exists(to) || !is_plain_file_name(to)) return false;
  files.emplace(std::string(to), std::move(it->second));
  files.erase(it);
  return true;
}

std::string MemoryStorage::full_path(std::string_view name) const { return "memory/" + std::string(name); }

}  // namespace wq::engine
