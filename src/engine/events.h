#pragma once

#include <functional>
#include <vector>

namespace wq::engine {

// Service events (an ad loaded, a purchase done) wait here and are delivered
// at one fixed point of the frame, so no service calls into the game from
// inside one of its own calls.
class EventQueue {
 public:
  void post(std::function<void()> event) { pending_.push_back(std::move(event)); }
  // Runs what was queued before the call; events posted meanwhile wait for
  // the next delivery.
  void deliver();
  bool empty() const { return pending_.empty(); }

 private:
  std::vector<std::function<void()>> pending_;
};

inline void EventQueue::deliver() {
  auto now = std::move(pending_);
  pending_.clear();
  for (auto& event : now) event();
}

}  // namespace wq::engine
