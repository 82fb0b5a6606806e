#pragma once

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "services/ads.h"
#include "services/browser.h"
#include "services/network.h"
#include "services/purchase_shared.h"
#include "services/store.h"
#include "state/load.h"

namespace wq::game {

// What a controller of the game may reach: the engine, its own scene, the one
// player record of this game and the outside services.
struct Context {
  engine::Engine& engine;
  engine::Scene& scene;
  state::Load& load;
  engine::Storage& storage;
  services::Network& network;
  services::Browser& browser;
  // The store and the purchase manager's fields that live as long as the game run; a scene built without
  // them sells nothing.
  services::Store* store = nullptr;
  services::PurchaseShared* purchases = nullptr;
  // The ad network of the game run; a scene built without it shows no ads.
  services::AdNetwork* ads = nullptr;
};

}  // namespace wq::game
