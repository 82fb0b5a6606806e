#pragma once

// A game booted straight onto the main scene from a save, with the town's controller at hand.

#include <gtest/gtest.h>

#include <string>

#include "engine/view.h"
#include "hub/game.h"
#include "inventory/inventory.h"
#include "main_scene_fixture.h"
#include "state/save.h"

namespace wq::hub::testing {

class HubGame : public fixtures::MainSceneGame {
 public:
  explicit HubGame(state::Save save) : MainSceneGame(std::move(save)) {
    EXPECT_NE(scene().controller<Game>(), nullptr);
  }

  Game& game() { return *scene().controller<Game>(); }
  inventory::Inventory& inventory() { return *scene().controller<inventory::Inventory>(); }
  engine::Vec2 camera() { return scene().camera; }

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
};

inline state::Save english() {
  state::Save save;
  save.lang = "eng";
  return save;
}

}  // namespace wq::hub::testing
