#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace wq::services {

// Opens an address in the system browser. Ours only records it: an address
// never reaches a shell.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(std::string_view address) = 0;
};

// Writes each address it is asked to open to the game's log, when it has one, so a headless player sees
// the link followed; in the window it also hands the address to the system's browser.
class RecordingBrowser final : public Browser {
 public:
  using Opener = std::function<void(const std::string& address)>;
  RecordingBrowser() = default;
  explicit RecordingBrowser(engine::Log* log) : log_(log) {}
  void open(std::string_view address) override {
    opened.emplace_back(address);
    if (log_ != nullptr) log_->info("browser opens " + std::string(address));
    if (opener_) opener_(opened.back());
  }
  void set_opener(Opener opener) { opener_ = std::move(opener); }
  std::vector<std::string> opened;

 private:
  engine::Log* log_ = nullptr;
  Opener opener_;
};

}  // namespace wq::services
