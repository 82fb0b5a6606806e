#include "app/exit_signals.h"

#include <csignal>

namespace wq::app {
namespace {

constexpr std::array<int, 3> kExitSignals{SIGTERM, SIGINT, SIGHUP};

// All a signal handler may safely touch is a flag like this one, so it cannot
// live in an object; nothing else of the game is global.
volatile std::sig_atomic_t caught = 0;

void note(int signal) {
  if (caught == 0) caught = signal;
}

}  // namespace

ExitSignals::ExitSignals() {
  caught = 0;
  struct sigaction action {};
  action.sa_handler = note;
  ::sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read or a wait the signal lands in returns, so the
  // game looks at the flag instead of waiting on.
  action.sa_flags = 0;
  static_assert(kExitSignals.size() == std::tuple_size_v<decltype(previous_)>);
  for (std::size_t i = 0; i < kExitSignals.size(); ++i) {
    ::sigaction(kExitSignals[i], nullptr, &previous_[i]);
    if (previous_[i].sa_handler != SIG_IGN) ::sigaction(kExitSignals[i], &action, nullptr);
  }
}

ExitSignals::~ExitSignals() {
  for (std::size_t i = 0; i < kExitSignals.size(); ++i) ::sigaction(kExitSignals[i], &previous_[i], nullptr);
}

bool ExitSignals::requested() const { return caught != 0; }

void ExitSignals::end_by_it() const {
  const int sig = caught;
  if (sig == 0) return;
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigemptyset(&fallback.sa_mask);
  ::sigaction(sig, &fallback, nullptr);
  sigset_t only{};
  ::sigemptyset(&only);
  ::sigaddset(&only, sig);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(sig);
}

}  // namespace wq::app
