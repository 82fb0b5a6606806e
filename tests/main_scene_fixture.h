#pragma once

// A game booted straight from a save onto the main scene, as the town's and the inventory's tests need it.

#include <utility>

#include "booted_game.h"
#include "state/save.h"

namespace wq::fixtures {

class MainSceneGame : public BootedGame {
 public:
  explicit MainSceneGame(state::Save save) : BootedGame(main_scene_file(std::move(save)), 1) {}
};

}  // namespace wq::fixtures
