#pragma once

#include "engine/controller.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "state/load.h"

namespace wq::state {

// Scene 0: gives the record its defaults, reads the save file and opens the
// scene where the game goes on.
class BootController final : public engine::Controller {
 public:
  BootController(engine::Engine& engine, Load& load, engine::Storage& storage)
      : Controller("Load"), engine_(engine), load_(load), storage_(storage) {}
  void start() override;

 private:
  engine::Engine& engine_;
  Load& load_;
  engine::Storage& storage_;
};

}  // namespace wq::state
