#pragma once

#include <string>
#include <vector>

#include "dungeons/dungeon_table.h"
#include "dungeons/wiring.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "scenes/scene_actions.h"

namespace wq::scenes {

// Picture names of a dungeon's fight (dungeon_layout_sprites.cpp).
struct DungeonSprites {
  dungeons::Wiring pictures;         // only the sprite_* lists are filled
  std::vector<std::string> enemies;  // by wave
  std::string bar;
  std::string enter;
  std::string reward_backdrop;
  std::string reward_panel;
  std::string reward_exit;
};
DungeonSprites dungeon_sprites(const dungeons::DungeonTable& table);

// Puts the fight on a dungeon panel that the town placed: the entry button, the six enemies with their
// bars and strike pictures, the enemy's strike picture and, last, the reward panel on its backdrop; binds
// them and adds the fight's clips. Says which objects the dungeon drives.
dungeons::Wiring build_dungeon_fight(engine::Scene& scene, engine::Node& panel,
                                     const dungeons::DungeonTable& table, SceneActions& actions);

// The clips of the fight and the routines their events call (dungeon_clips.cpp).
void add_dungeon_clips(engine::Scene& scene, const dungeons::DungeonTable& table);

}  // namespace wq::scenes
