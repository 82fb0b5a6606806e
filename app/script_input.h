#pragma once

#include <functional>
#include <streambuf>
#include <string>

namespace wq::app {

// A script's bytes read from a file descriptor. A read waiting on a pipe or
// a terminal wakes when the game is asked to end and then ends the script; a
// read that fails ends it too and says why.
class ScriptInput final : public std::streambuf {
 public:
  // `name` is how messages call the script; `fd` is closed at the end unless
  // it is one of the standard three.
  ScriptInput(std::string name, int fd, std::function<bool()> stop_requested);
  ScriptInput(const ScriptInput&) = delete;
  ScriptInput& operator=(const ScriptInput&) = delete;
  ~ScriptInput() override;

  // Empty while every read succeeded.
  const std::string& error() const { return error_; }

 protected:
  int_type underflow() override;

 private:
  std::string name_;
  int fd_;
  std::function<bool()> stop_requested_;
  std::string error_;
  char buffer_[1 << 14];
};

// "cannot read the script 'NAME': REASON", REASON the error number's text.
std::string cannot_read_script(const std::string& name, int error_number);

}  // namespace wq::app
