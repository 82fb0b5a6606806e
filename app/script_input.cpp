#include "app/script_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace wq::app {
namespace {

// A signal that lands between the look at the flag and the wait would go
// unnoticed until input came; waking this often bounds how long that is.
constexpr int kWakeMs = 500;

}  // namespace

std::string cannot_read_script(const std::string& name, int error_number) {
  return "cannot read the script '" + name + "': " + std::strerror(error_number);
}

ScriptInput::ScriptInput(std::string name, int fd, std::function<bool()> stop_requested)
    : name_(std::move(name)), fd_(fd), stop_requested_(std::move(stop_requested)) {}

ScriptInput::~ScriptInput() {
  if (fd_ > STDERR_FILENO) ::close(fd_);
}

ScriptInput::int_type ScriptInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  while (error_.empty()) {
    if (stop_requested_ && stop_requested_()) break;
    pollfd ready{fd_, POLLIN, 0};
    const int polled = ::poll(&ready, 1, kWakeMs);
    if (polled == 0 || (polled < 0 && errno == EINTR)) continue;
    const ssize_t n = polled < 0 ? -1 : ::read(fd_, buffer_, sizeof buffer_);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n < 0) error_ = cannot_read_script(name_, errno);
    if (n <= 0) break;
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(*gptr());
  }
  return traits_type::eof();
}

}  // namespace wq::app
