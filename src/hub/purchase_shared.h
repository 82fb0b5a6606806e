#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "services/store.h"

namespace wq::hub {

// Handlers subscribed by whoever wants to hear of a purchase; any of them may come and go at any time.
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

// The purchase manager's fields that outlive any one scene: they belong to the game run.
struct PurchaseShared {
  services::StoreController* m_StoreController = nullptr;
  services::ExtensionProvider* m_StoreExtensionProvider = nullptr;
  Event<const services::PurchaseEvent&> OnPurchaseConsumable;
  Event<const services::PurchaseEvent&> OnPurchaseNonConsumable;
  Event<const services::Product&, services::PurchaseFailureReason> PurchaseFailed;
};

}  // namespace wq::hub
