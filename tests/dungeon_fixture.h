#pragma once

// A main scene of our own for the dungeons: the inventory, a small stand-in for the town's entry
// routines, and the two dungeon panels with their fight, booted from a save.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "booted_game.h"
#include "dungeons/dungeon.h"
#include "game/context.h"
#include "inventory/inventory.h"
#include "scenes/dungeon_layout.h"
#include "scenes/game_run.h"
#include "scenes/inventory_layout.h"
#include "scenes/scene_actions.h"
#include "scenes/scene_factory.h"
#include "state/load.h"
#include "state/save.h"

namespace wq::dungeons::testing {

inline constexpr engine::Vec2 kPanelAt[] = {{2000, 0}, {2000, -1000}};

// What the town does around a dungeon: "Game.Dung0" and "Game.Dung1" show the panel, set the first enemy
// and play the panel's clip; "Game.Map0" goes back to the map.
class TownStandIn final : public engine::Controller {
 public:
  TownStandIn(engine::Scene& scene, state::Load& load) : Controller("Game"), scene_(scene) {
    scene.add_handler(*this, "Map0", [&scene] { scene.camera = {0, 0}; });
    for (int d = 0; d < 2; ++d) {
      scene.add_handler(*this, d == 0 ? "Dung0" : "Dung1", [this, d, &scene, &load] {
        scene.camera = kPanelAt[d];
        load.enemy = d == 0 ? "goblin0" : "chitin0";
        scene.play(*panels[static_cast<std::size_t>(d)], d == 0 ? "Dung0" : "Dung1");
      });
    }
  }
  std::array<engine::Node*, 2> panels{};

 private:
  engine::Scene& scene_;
};

inline std::unique_ptr<engine::Scene> fixture_scene(const game::Context& base) {
  auto scene = std::make_unique<engine::Scene>(state::kMainScene);
  game::Context context{base.engine, *scene, base.load, base.storage, base.network, base.browser};
  scenes::InventoryScreen inventory = scenes::build_inventory_screen(*scene);
  scene->add_controller<inventory::Inventory>(context, std::move(inventory.wiring));
  auto& town = scene->add_controller<TownStandIn>(*scene, context.load);
  auto& actions = scene->add_controller<scenes::SceneActions>(*scene);
  const DungeonTable* tables[] = {&goblin_dungeon(), &chitin_dungeon()};
  std::vector<Wiring> wirings;
  for (std::size_t d = 0; d < 2; ++d) {
    engine::Node& panel = scene->canvas().add_child(d == 0 ? "dung0" : "dung1");
    panel.set_position(kPanelAt[d]);
    panel.set_size({engine::kViewWidth, engine::kViewHeight});
    town.panels[d] = &panel;
    scene->add_clip({std::string(tables[d]->controller), 0.5F, true, {}});
    wirings.push_back(scenes::build_dungeon_fight(*scene, panel, *tables[d], actions));
  }
  for (std::size_t d = 0; d < 2; ++d)
    scene->add_controller<Dungeon>(context, *tables[d], std::move(wirings[d]));
  return scene;
}

class DungeonGame : public fixtures::BootedGame {
 public:
  explicit DungeonGame(state::Save save)
      : BootedGame(fixtures::main_scene_file(std::move(save)), 3, own_main_scene) {
    EXPECT_NE(dungeon(0), nullptr);
    run->frame();  // the inventory derives attack, defense and health
  }

  inventory::Inventory& inventory() { return *scene().controller<inventory::Inventory>(); }
  Dungeon* dungeon(int d) {
    int seen = 0;
    for (const auto& c : scene().controllers()) {
      if (auto* found = dynamic_cast<Dungeon*>(c.get()); found && seen++ == d) return found;
    }
    return nullptr;
  }
  const DungeonTable& table(int d) { return dungeon(d)->table(); }

  void seconds(float s) { frames(static_cast<int>(s * 60.0F + 0.5F)); }
  bool call(const std::string& qualified) { return scene().call_handler(qualified); }
  // The town's entry and the entry button's press, as a player goes in.
  void enter(int d) {
    call(d == 0 ? "Game.Dung0" : "Game.Dung1");
    press(*dungeon(d)->wiring().button_enter[0]);
  }
  bool press(engine::Node& node) { return scene().press(node); }
  void rolls(std::string_view stream, std::vector<int> values) { run->random.script(stream, values); }

  std::vector<std::string> clips(int d) { return dungeon(d)->wiring().anim[0]->clip_log; }
  engine::Node* card(std::string_view path) { return scene().overlay().find_path(path); }

 private:
  // Every scene as the game builds it, but the main scene this fixture's own.
  static void own_main_scene(scenes::GameRun& r) {
    r.engine.set_scene_factory([&r](int index) -> std::unique_ptr<engine::Scene> {
      if (index != state::kMainScene)
        return scenes::build_scene(index, r.engine, r.load, *r.storage, r.network, r.browser);
      auto scene = std::make_unique<engine::Scene>(index);
      return fixture_scene({r.engine, *scene, r.load, *r.storage, r.network, r.browser});
    });
  }
};

inline state::Save english_save() {
  state::Save save;
  save.lang = "eng";
  return save;
}

}  // namespace wq::dungeons::testing

namespace wq::dungeons::testing {

inline state::Save save_with_bag(std::vector<std::string> bag) {
  state::Save save = english_save();
  save.item = std::move(bag);
  return save;
}

}  // namespace wq::dungeons::testing
