#pragma once

// A game booted straight onto the main scene from a save, with the town's controller at hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage.h"
#include "engine/view.h"
#include "hub/game.h"
#include "inventory/inventory.h"
#include "scenes/game_run.h"
#include "state/save.h"

namespace wq::hub::testing {

class HubGame {
 public:
  // The save's `tutorial` is set to 10 so that boot opens the main scene.
  explicit HubGame(state::Save save) {
    save.tutorial = 10;
    auto owned = std::make_unique<engine::MemoryStorage>();
    storage = owned.get();
    storage->files[std::string(state::kSaveFileName)] = state::to_json(save);
    run = std::make_unique<scenes::GameRun>(std::move(owned), 1);
    EXPECT_TRUE(run->start());
    run->frame();  // the boot scene's frame opens scene 2
    run->engine.ensure_started();
    EXPECT_NE(scene().controller<Game>(), nullptr);
  }

  engine::Scene& scene() { return *run->engine.scene(); }
  Game& game() { return *scene().controller<Game>(); }
  inventory::Inventory& inventory() { return *scene().controller<inventory::Inventory>(); }
  state::Load& load() { return run->load; }
  engine::Vec2 camera() { return scene().camera; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) run->frame();
  }
  // A handler of any controller, by its plain name.
  bool call(const std::string& handler) {
    for (const char* owner : {"Game.", "PurchaseManager.", "Inventory."}) {
      if (scene().call_handler(owner + handler)) return true;
    }
    ADD_FAILURE() << "no handler " << handler;
    return false;
  }
  // A press as a finger gives it: only a visible, enabled button in view takes it.
  bool press(engine::Node* button) {
    return button != nullptr && engine::in_view(scene(), *button) && scene().press(*button);
  }

  static std::string text(const engine::Node* node) {
    return node != nullptr && node->text ? node->text->text : "<none>";
  }
  static std::string last_clip(const engine::Node* node) {
    return node == nullptr || node->clip_log.empty() ? "<none>" : node->clip_log.back();
  }
  static std::string picture(const engine::Node* node) {
    return node != nullptr && node->picture ? *node->picture : "<none>";
  }
  std::string file() { return storage->files.at(std::string(state::kSaveFileName)); }

  engine::MemoryStorage* storage = nullptr;
  std::unique_ptr<scenes::GameRun> run;
};

inline state::Save english() {
  state::Save save;
  save.lang = "eng";
  return save;
}

}  // namespace wq::hub::testing
