#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/controller.h"
#include "game/context.h"
#include "services/purchase_shared.h"
#include "services/store.h"

namespace wq::hub {

// Buys the game's products from the store and tells whoever subscribed when one is paid for. Its store
// references and events are the game run's (`PurchaseShared`), so they outlive the scene.
//
// The buy buttons call "PurchaseManager.BuyConsumable0" to "BuyConsumable2" (one per consumable) and
// "BuyNonConsumable<k>" (one per non-consumable).
class PurchaseManager final : public engine::Controller, public services::StoreListener {
 public:
  PurchaseManager(const game::Context& context, std::vector<std::string> consumables,
                  std::vector<std::string> non_consumables);
  ~PurchaseManager() override;

  // Starts the purchase service up.
  void start() override;

  void BuyConsumable(int index);
  void BuyNonConsumable(int index);
  void BuyProductID(std::string_view product_id);
  bool IsInitialized() const;
  bool CheckBuyState(std::string_view product_id) const;

  void OnInitialized(services::StoreController& controller, services::ExtensionProvider& extensions) override;
  void OnInitializeFailed(services::InitializationFailureReason reason) override;
  void OnInitializeFailed(services::InitializationFailureReason reason, std::string_view message) override;
  services::ProcessingResult ProcessPurchase(const services::PurchaseEvent& event) override;
  void OnPurchaseFailed(const services::Product& product, services::PurchaseFailureReason reason) override;

  void OnSuccessC(const services::PurchaseEvent& event, std::size_t index);
  void OnSuccessNC(const services::PurchaseEvent& event, std::size_t index);
  void OnFailedP(const services::Product& product, services::PurchaseFailureReason reason);

  int currentProductIndex = 0;
  const std::vector<std::string> C_PRODUCTS;
  const std::vector<std::string> NC_PRODUCTS;

 private:
  void buy_from(const std::vector<std::string>& products, int index);
  void log(std::string text) { context_.engine.log().info(std::move(text)); }

  game::Context context_;
  // For a scene built without the game run's.
  services::PurchaseShared own_shared_;
  services::PurchaseShared& shared_;
};

}  // namespace wq::hub
