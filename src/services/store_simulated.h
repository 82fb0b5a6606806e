#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events.h"
#include "services/store.h"

namespace wq::services {

// A store that behaves like the platform's, switchable by tests and the driver's `store ok|cancel`.
// It sells every configured product, answers at the game run's service-event point, and keeps a
// purchase the listener did not complete for the next start-up.
class SimulatedStore final : public Store, public StoreController, public ExtensionProvider {
 public:
  explicit SimulatedStore(engine::EventQueue& events) : events_(events) {}

  void initialize(StoreListener& listener, std::vector<ProductDefinition> products) override;
  void detach(const StoreListener& listener) override;

  const Product* product(std::string_view id) const override;
  void initiate_purchase(std::string_view id) override;

  // --- Switches ---
  // How the next purchases end: completed, or failed as cancelled by the player.
  bool cancel = false;
  // Start-up fails with this reason (and this message, when there is one).
  std::optional<InitializationFailureReason> fail_start;
  std::optional<std::string> fail_message;
  // Products the store does not list, and those it lists but will not sell.
  std::set<std::string, std::less<>> missing;
  std::set<std::string, std::less<>> unavailable;
  // A purchase paid in an earlier run and never completed: handed over at the next start-up.
  void leave_unfinished(std::string id) { unfinished_.push_back(std::move(id)); }

  bool initialized() const { return initialized_; }

 private:
  Product* find(std::string_view id);
  void deliver_purchase(const std::string& id);

  engine::EventQueue& events_;
  StoreListener* listener_ = nullptr;
  std::vector<Product> products_;
  std::vector<std::string> unfinished_;
  bool initialized_ = false;
};

}  // namespace wq::services
