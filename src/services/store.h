#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wq::services {

// The platform store's in-app purchases, as the game sees them.

enum class ProductType { consumable, non_consumable };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason { Cancelled, Unavailable, Declined, Unknown };

// The names the log prints.
std::string_view reason_name(InitializationFailureReason reason);
std::string_view reason_name(PurchaseFailureReason reason);

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::consumable;
};

struct Product {
  ProductDefinition definition;
  bool available = true;
  // Empty while the player holds no purchase of it.
  std::string receipt;
  // What the store itself calls the product; ours calls it by its id.
  std::string store_specific_id;
  bool has_receipt() const { return !receipt.empty(); }
};

struct PurchaseEvent {
  Product product;
};

// What the listener answers for a finished purchase: complete, or keep it and hand it over again at the
// next start-up.
enum class ProcessingResult { complete, pending };

// Handed to the listener when the store is ready.
class StoreController {
 public:
  virtual ~StoreController() = default;
  // Nothing for an id the store does not sell.
  virtual const Product* product(std::string_view id) const = 0;
  virtual void initiate_purchase(std::string_view id) = 0;
};

class ExtensionProvider {
 public:
  virtual ~ExtensionProvider() = default;
};

// Every call comes at the frame's service-event point, never from inside a call into the store.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, std::string_view message) = 0;
  virtual ProcessingResult ProcessPurchase(const PurchaseEvent& event) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class Store {
 public:
  virtual ~Store() = default;
  // Start-up with the products the game sells; the outcome comes to the listener.
  virtual void initialize(StoreListener& listener, std::vector<ProductDefinition> products) = 0;
  // A listener that goes away first says so; what the store had for it waits for the next start-up.
  virtual void detach(const StoreListener& listener) = 0;
};

}  // namespace wq::services
