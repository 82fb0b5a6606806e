/*
 * Carries a buy button's press to the store and passes the outcome to the subscribers of the
 * shared events. The constructor registers the button handlers, start gives the store the product
 * ids, and OnInitialized keeps the references without which BuyProductID does nothing. A request
 * runs through buy_from and BuyProductID to the store's controller; its result comes back later
 * through ProcessPurchase or OnPurchaseFailed. References and events sit in PurchaseShared, so a
 * later manager given the same one finds them already set.
 */
#include "hub/purchase_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace wq::hub {
namespace {

constexpr std::string_view kNotPurchasing =
    "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase";

// Gives the first match, or nullopt for an id not in the list, so that position 0 is not mistaken
// for a miss.
std::optional<std::size_t> index_of(const std::vector<std::string>& list, std::string_view id) {
  const auto it = std::ranges::find(list, id);
  if (it == list.end()) return std::nullopt;
  return static_cast<std::size_t>(it - list.begin());
}

}  // namespace

PurchaseManager::PurchaseManager(const game::Context& context, std::vector<std::string> consumables,
                                 std::vector<std::string> non_consumables)
    : Controller("PurchaseManager"),
      C_PRODUCTS(std::move(consumables)),
      NC_PRODUCTS(std::move(non_consumables)),
      context_(context),
      shared_(context.purchases != nullptr ? *context.purchases : own_shared_) {
  // Handler names are built from list positions: the first consumable answers to "BuyConsumable0".
  // Reordering a list therefore changes what a button buys. The index is captured by value because
  // the loop variable is gone when the button is pressed.
  for (std::size_t i = 0; i < C_PRODUCTS.size(); ++i) {
    const int index = static_cast<int>(i);
    context_.scene.add_handler(*this, fmt::format("BuyConsumable{}", i),
                               [this, index] { BuyConsumable(index); });
  }
  for (std::size_t i = 0; i < NC_PRODUCTS.size(); ++i) {
    const int index = static_cast<int>(i);
    context_.scene.add_handler(*this, fmt::format("BuyNonConsumable{}", i),
                               [this, index] { BuyNonConsumable(index); });
  }
}

// What the store still has for us waits for the next start-up rather than reach a scene that is gone.
PurchaseManager::~PurchaseManager() {
  if (context_.store != nullptr) context_.store->detach(*this);
}

// The product type comes from the list an id stands in. Without a store the list is built and
// dropped, and no initialization follows.
void PurchaseManager::start() {
  std::vector<services::ProductDefinition> products;
  for (const std::string& id : C_PRODUCTS) products.push_back({id, services::ProductType::consumable});
  for (const std::string& id : NC_PRODUCTS) products.push_back({id, services::ProductType::non_consumable});
  if (context_.store != nullptr) context_.store->initialize(*this, std::move(products));
}

void PurchaseManager::BuyConsumable(int index) { buy_from(C_PRODUCTS, index); }
void PurchaseManager::BuyNonConsumable(int index) { buy_from(NC_PRODUCTS, index); }

// With three products 0 to 2 pass, while -1 and 3 are only logged: there is no product to report,
// so PurchaseFailed is not raised.
void PurchaseManager::buy_from(const std::vector<std::string>& products, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= products.size()) {
    log(std::string(kNotPurchasing));
    return;
  }
  // Records the last request only. ProcessPurchase does not rely on it, and it does not tell which
  // of the two lists the index belongs to.
  currentProductIndex = index;
  BuyProductID(products[static_cast<std::size_t>(index)]);
}

void PurchaseManager::BuyProductID(std::string_view product_id) {
  // A press before the store is ready is dropped without a log line or an event.
  if (!IsInitialized()) return;
  const services::Product* product = shared_.m_StoreController->product(product_id);
  if (product != nullptr && product->available) {
    log(fmt::format("Purchasing product asychronously: '{}'", product->definition.id));
    shared_.m_StoreController->initiate_purchase(product->definition.id);
    return;
  }
  log(std::string(kNotPurchasing));
  // Subscribers hear only of a product the store knows but cannot sell now; an unknown id gives no
  // product to hand them.
  if (product != nullptr) OnFailedP(*product, services::PurchaseFailureReason::Unavailable);
}

// Reads the shared references, so it can be true before this manager's own OnInitialized, when an
// earlier scene's manager has set them.
bool PurchaseManager::IsInitialized() const {
  return shared_.m_StoreController != nullptr && shared_.m_StoreExtensionProvider != nullptr;
}

// False covers three cases the caller cannot tell apart: the store is not ready, the id is
// unknown, or there is no receipt.
bool PurchaseManager::CheckBuyState(std::string_view product_id) const {
  if (!IsInitialized()) return false;
  const services::Product* product = shared_.m_StoreController->product(product_id);
  return product != nullptr && product->has_receipt();
}

void PurchaseManager::OnInitialized(services::StoreController& controller,
                                    services::ExtensionProvider& extensions) {
  log("OnInitialized: PASS");
  // Kept as plain pointers without ownership, so both objects must live as long as anyone uses
  // them through shared_.
  shared_.m_StoreController = &controller;
  shared_.m_StoreExtensionProvider = &extensions;
}

void PurchaseManager::OnInitializeFailed(services::InitializationFailureReason reason) {
  log(fmt::format("OnInitializeFailed InitializationFailureReason:{}", services::reason_name(reason)));
}

void PurchaseManager::OnInitializeFailed(services::InitializationFailureReason reason, std::string_view) {
  OnInitializeFailed(reason);
}

// Any product of ours counts, wherever the last request pointed: a pack handed over late or bought twice
// in a row is still paid for.
services::ProcessingResult PurchaseManager::ProcessPurchase(const services::PurchaseEvent& event) {
  const std::string& id = event.product.definition.id;
  // Consumables are searched first, so an id standing in both lists counts as a consumable.
  if (const auto i = index_of(C_PRODUCTS, id)) {
    OnSuccessC(event, *i);
  } else if (const auto k = index_of(NC_PRODUCTS, id)) {
    OnSuccessNC(event, *k);
  } else {
    log(fmt::format("ProcessPurchase: FAIL. Unrecognized product: '{}'", id));
  }
  // Reached after the event has been raised, so the store gets its answer only once raise has
  // returned.
  return services::ProcessingResult::complete;
}

void PurchaseManager::OnPurchaseFailed(const services::Product& product,
                                       services::PurchaseFailureReason reason) {
  // The store's failures and BuyProductID's own refusal meet in OnFailedP, so subscribers hear of
  // both in the same way.
  OnFailedP(product, reason);
}

void PurchaseManager::OnSuccessC(const services::PurchaseEvent& event, std::size_t index) {
  // The index must come from a search of C_PRODUCTS, as it is used below without a range check.
  shared_.OnPurchaseConsumable.raise(event);
  log(C_PRODUCTS[index] + " Buyed!");
}

void PurchaseManager::OnSuccessNC(const services::PurchaseEvent& event, std::size_t index) {
  shared_.OnPurchaseNonConsumable.raise(event);
  log(NC_PRODUCTS[index] + " Buyed!");
}

void PurchaseManager::OnFailedP(const services::Product& product, services::PurchaseFailureReason reason) {
  shared_.PurchaseFailed.raise(product, reason);
  log(fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                  product.store_specific_id, services::reason_name(reason)));
}

}  // namespace wq::hub
