#include "scenes/game_run.h"

#include "scenes/scene_factory.h"

namespace wq::scenes {

GameRun::GameRun(std::unique_ptr<engine::Storage> storage_in, std::uint64_t seed)
    : random(seed), storage(std::move(storage_in)), engine(log, random, events) {
  engine.set_scene_factory([this](int index) {
    return build_scene(index, engine, load, *storage, network, browser, &store, &purchases);
  });
}

bool GameRun::start() {
  if (!engine.open(0)) return false;
  engine.ensure_started();
  return true;
}

void GameRun::frame(float seconds) { engine.frame(seconds); }

}  // namespace wq::scenes
