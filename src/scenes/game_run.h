#pragma once

#include <cstdint>
#include <memory>

#include "engine/engine.h"
#include "engine/events.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "services/browser.h"
#include "services/network.h"
#include "services/purchase_shared.h"
#include "services/simulated_ads.h"
#include "services/store_simulated.h"
#include "state/load.h"

namespace wq::scenes {

inline constexpr float kFixedFrameSeconds = 1.0F / 60.0F;

// One running game: its player record, services and engine. Nothing of it is
// global, so tests can run many games side by side.
class GameRun {
 public:
  GameRun(std::unique_ptr<engine::Storage> storage, std::uint64_t seed);
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Opens the boot scene; false when a scene could not be built.
  bool start();
  void frame(float seconds = kFixedFrameSeconds);

  engine::Log log;
  engine::Random random;
  engine::EventQueue events;
  services::SimulatedNetwork network;
  services::RecordingBrowser browser{&log};
  services::SimulatedStore store{events};
  services::PurchaseShared purchases;
  std::unique_ptr<engine::Storage> storage;
  state::Load load;
  engine::Engine engine;
  services::SimulatedAds ads;
};

}  // namespace wq::scenes
