#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "hub/purchase_shared.h"
#include "services/ads.h"
#include "services/browser.h"
#include "services/network.h"
#include "services/store.h"
#include "state/load.h"

namespace wq::scenes {

inline constexpr int kBootScene = 0;
inline constexpr int kPrologueScene = 1;
inline constexpr int kMainScene = 2;

// Builds scene 0, 1 or 2 with its controllers and scene data; nothing for
// any other index.
std::unique_ptr<engine::Scene> build_scene(int index, engine::Engine& engine, state::Load& load,
                                           engine::Storage& storage, services::Network& network,
                                           services::Browser& browser, services::Store* store = nullptr,
                                           hub::PurchaseShared* purchases = nullptr,
                                           services::AdNetwork* ads = nullptr);

}  // namespace wq::scenes
