/*
 * Ties one game's services to its engine, builds scenes when the engine asks and steps ads and
 * engine together.
 */
#include "scenes/game_run.h"

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/scene_factory.h"
#include "services/settings.h"

namespace wq::scenes {
namespace {

std::vector<std::string> ad_units() {
  std::vector<std::string> units;
  const auto& s = services::settings();
  for (const auto* chain : {&s.coin_units, &s.reset_units, &s.gift_units}) {
    units.insert(units.end(), chain->begin(), chain->end());
  }
  return units;
}

}  // namespace

GameRun::GameRun(std::unique_ptr<engine::Storage> storage_in, std::uint64_t seed)
    : random(seed),
      storage(std::move(storage_in)),
      engine(log, random, events),
      ads(engine, network, ad_units()) {
  // The factory keeps this object's address, so the run must stay where it was constructed. The
  // ads hear that a scene has ended before the next one is built.
  engine.set_scene_factory([this](int index) {
    ads.scene_ended();
    return build_scene(index, engine, load, *storage, network, browser, &store, &purchases, &ads);
  });
}

bool GameRun::start() {
  if (!engine.open(0)) return false;
  engine.ensure_started();
  return true;
}

void GameRun::frame(float seconds) {
  // The ads take a clamped step, so a negative time counts as 0; the engine receives the raw
  // value.
  ads.advance(std::clamp(seconds, 0.0F, engine::kMaxFrameSeconds));
  engine.frame(seconds);
}

}  // namespace wq::scenes
