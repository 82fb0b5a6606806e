#pragma once

#include <signal.h>

#include <array>

namespace wq::app {

// While one lives, SIGTERM, SIGINT and SIGHUP ask the game to end at its next
// safe point (between frames, or while it waits for input) instead of killing
// it mid-write, so it can save, tidy up and let go of its folder first. A
// signal ignored when the game started (as under nohup) stays ignored.
class ExitSignals {
 public:
  ExitSignals();
  ExitSignals(const ExitSignals&) = delete;
  ExitSignals& operator=(const ExitSignals&) = delete;
  // Puts back what was there before.
  ~ExitSignals();

  bool requested() const;
  // Ends the process by the signal that asked, as that signal would have
  // ended it, so whoever sent it sees it obeyed. Returns when none asked.
  void end_by_it() const;

 private:
  std::array<struct sigaction, 3> previous_{};
};

}  // namespace wq::app
