/*
 * Creates a scene, wraps it with the services in a context and lets the builder for its index fill
 * it before ownership passes to the caller.
 */
#include "scenes/scene_factory.h"

#include "game/context.h"
#include "scenes/scenes.h"

namespace wq::scenes {

std::unique_ptr<engine::Scene> build_scene(int index, engine::Engine& engine, state::Load& load,
                                           engine::Storage& storage, services::Network& network,
                                           services::Browser& browser, services::Store* store,
                                           services::PurchaseShared* purchases, services::AdNetwork* ads) {
  // The switch below sends every index it doesn't name to the main scene, so without this check -1
  // or 3 would build one too.
  if (index < state::kBootScene || index > state::kMainScene) return nullptr;
  auto scene = std::make_unique<engine::Scene>(index);
  game::Context context{engine, *scene, load, storage, network, browser, store, purchases, ads};
  switch (index) {
    case state::kBootScene:
      build_boot_scene(context);
      break;
    case state::kPrologueScene:
      build_prologue_scene(context);
      break;
    default:
      build_main_scene(context);
      break;
  }
  return scene;
}

}  // namespace wq::scenes
