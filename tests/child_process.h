#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace wq::testing {

// The wq program running beside the test, its script fed through a pipe so
// that it plays for as long as the test keeps the pipe open. What it prints
// is dropped, or kept for read_until when `keep_output`.
class Child {
 public:
  explicit Child(const std::vector<std::string>& arguments, bool keep_output = false) {
    // A game that ended early must fail the test, not kill it through its pipe.
    ::signal(SIGPIPE, SIG_IGN);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    int out[2] = {-1, -1};
    if (keep_output && ::pipe2(out, O_CLOEXEC) != 0) return;
    std::vector<std::string> args{WQ_BINARY};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    if (keep_output) {
      posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    } else {
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, WQ_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    input_ = fds[1];
    if (keep_output) ::close(out[1]);
    output_ = out[0];
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      wait();
    }
    close_input();
    if (output_ >= 0) ::close(output_);
  }

  bool started() const { return pid_ > 0; }
  bool send(const std::string& lines) {
    return input_ >= 0 && ::write(input_, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
  }
  void close_input() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }
  void kill(int signal = SIGKILL) {
    if (pid_ > 0) ::kill(pid_, signal);
  }
  // The exit status, or -1 when it did not exit by itself.
  int wait() {
    if (pid_ <= 0 || ::waitpid(pid_, &status_, 0) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }
  // After wait: the signal that ended it, or 0.
  int ended_by() const { return WIFSIGNALED(status_) ? WTERMSIG(status_) : 0; }
  // What it printed until `text` came, or until ten seconds without it passed.
  std::string read_until(const std::string& text) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (output_ >= 0 && printed_.find(text) == std::string::npos &&
           std::chrono::steady_clock::now() < until) {
      pollfd ready{output_, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(output_, buffer, sizeof buffer);
      if (n <= 0) break;
      printed_.append(buffer, static_cast<std::size_t>(n));
    }
    return printed_;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int status_ = 0;
  std::string printed_;
};

// Waits up to ten seconds for a file to appear.
inline bool wait_for_file(const std::filesystem::path& path) {
  for (int i = 0; i < 1000; ++i) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace wq::testing
