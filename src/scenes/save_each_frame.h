#pragma once

#include "engine/controller.h"
#include "state/load.h"

namespace wq::scenes {

// Stands in for a scene's own controller until that scene is built: it keeps
// the per-frame save.
class SaveEachFrame final : public engine::Controller {
 public:
  explicit SaveEachFrame(state::Load& load) : Controller("SaveEachFrame"), load_(load) {}
  void update() override { load_.SaveGame(); }

 private:
  state::Load& load_;
};

}  // namespace wq::scenes
