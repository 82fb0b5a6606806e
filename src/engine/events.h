#pragma once

#include <functional>
#include <utility>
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

// Handlers subscribed by whoever wants to hear of something (a purchase done); any of them may come and
// go at any time.
template <class... Args>
class Event {
 public:
  int subscribe(std::function<void(Args...)> handler) {
    const int id = next_id_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
  }
  void unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  bool empty() const { return handlers_.empty(); }
  void raise(Args... args) {
    // A handler may unsubscribe itself while it runs.
    const auto now = handlers_;
    for (const auto& [id, handler] : now) handler(args...);
  }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> handlers_;
  int next_id_ = 1;
};

}  // namespace wq::engine
