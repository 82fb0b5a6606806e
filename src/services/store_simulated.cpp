/*
 * Simulates a store whose answers reach the listener through posted events. initialize() builds
 * the product list and posts the start-up outcome; initiate_purchase() posts an attempt that ends
 * in a failure notice or in deliver_purchase(). Purchases answered with pending, or paid while no
 * listener is attached, wait in unfinished_ until the next successful start-up delivers them
 * again.
 */
#include "services/store_simulated.h"

#include <algorithm>
#include <utility>

namespace wq::services {

std::string_view reason_name(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
      return "AppNotKnown";
  }
  return "Unknown";
}

std::string_view reason_name(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::Cancelled:
      return "Cancelled";
    case PurchaseFailureReason::Unavailable:
      return "Unavailable";
    case PurchaseFailureReason::Declined:
      return "Declined";
    case PurchaseFailureReason::Unknown:
      break;
  }
  return "Unknown";
}

void SimulatedStore::initialize(StoreListener& listener, std::vector<ProductDefinition> products) {
  listener_ = &listener;
  products_.clear();
  for (ProductDefinition& definition : products) {
    // A missing product is left out, so product() returns null for it; an unavailable one stays
    // listed and its purchase fails with a reason.
    if (missing.contains(definition.id)) continue;
    Product p;
    p.available = !unavailable.contains(definition.id);
    // Copied before the definition is moved away, which would leave the id unspecified.
    p.store_specific_id = definition.id;
    p.definition = std::move(definition);
    products_.push_back(std::move(p));
  }
  // The failure settings are captured now, but the listener is looked up on delivery, so one
  // detached in between hears nothing.
  events_.post([this, fail = fail_start, message = fail_message] {
    if (listener_ == nullptr) return;
    if (fail) {
      initialized_ = false;
      if (message) {
        listener_->OnInitializeFailed(*fail, *message);
      } else {
        listener_->OnInitializeFailed(*fail);
      }
      return;
    }
    initialized_ = true;
    listener_->OnInitialized(*this, *this);
    // Emptied before the loop because deliver_purchase() puts an id back when the answer is
    // pending again; it then waits for the following start-up.
    auto handed_over = std::move(unfinished_);
    unfinished_.clear();
    for (const std::string& id : handed_over) deliver_purchase(id);
  });
}

void SimulatedStore::detach(const StoreListener& listener) {
  // A listener already replaced by a newer one can't detach its successor.
  if (listener_ == &listener) listener_ = nullptr;
}

const Product* SimulatedStore::product(std::string_view id) const {
  const auto it = std::ranges::find_if(products_, [id](const Product& p) { return p.definition.id == id; });
  return it == products_.end() ? nullptr : &*it;
}

Product* SimulatedStore::find(std::string_view id) {
  return const_cast<Product*>(std::as_const(*this).product(id));
}

void SimulatedStore::initiate_purchase(std::string_view id) {
  events_.post([this, id = std::string(id), cancelled = cancel] {
    Product* p = find(id);
    if (p == nullptr) return;
    if (!p->available || cancelled) {
      // Unavailability wins when the purchase is also set to be cancelled.
      const auto reason =
          p->available ? PurchaseFailureReason::Cancelled : PurchaseFailureReason::Unavailable;
      if (listener_ != nullptr) listener_->OnPurchaseFailed(*p, reason);
      return;
    }
    deliver_purchase(id);
  });
}

// A paid purchase holds its receipt until the listener completes it; a completed consumable is used up.
void SimulatedStore::deliver_purchase(const std::string& id) {
  Product* p = find(id);
  if (p == nullptr) return;
  p->receipt = "receipt:" + id;
  if (listener_ == nullptr) {
    unfinished_.push_back(id);
    return;
  }
  const ProcessingResult result = listener_->ProcessPurchase(PurchaseEvent{*p});
  if (result == ProcessingResult::pending) {
    unfinished_.push_back(id);
  } else if (p->definition.type == ProductType::consumable) {
    // A completed non-consumable keeps its receipt, so has_receipt() stays true for it.
    p->receipt.clear();
  }
}

}  // namespace wq::services
