#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "services/ads.h"
#include "services/browser.h"
#include "services/network.h"
#include "services/purchase_shared.h"
#include "services/store.h"
#include "state/load.h"
#include "state/scene_index.h"

namespace wq::scenes {

// Builds scene 0, 1 or 2 with its controllers and scene data; nothing for
// any other index.
std::unique_ptr<engine::Scene> build_scene(int index, engine::Engine& engine, state::Load& load,
                                           engine::Storage& storage, services::Network& network,
                                           services::Browser& browser, services::Store* store = nullptr,
                                           services::PurchaseShared* purchases = nullptr,
                                           services::AdNetwork* ads = nullptr);

}  // namespace wq::scenes
