#pragma once

#include "engine/events.h"
#include "services/store.h"

namespace wq::services {

// The purchase manager's fields that outlive any one scene: they belong to the game run.
struct PurchaseShared {
  StoreController* m_StoreController = nullptr;
  ExtensionProvider* m_StoreExtensionProvider = nullptr;
  engine::Event<const PurchaseEvent&> OnPurchaseConsumable;
  engine::Event<const PurchaseEvent&> OnPurchaseNonConsumable;
  engine::Event<const Product&, PurchaseFailureReason> PurchaseFailed;
};

}  // namespace wq::services
