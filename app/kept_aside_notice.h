#pragma once

#include <optional>
#include <string>

#include "state/load.h"

namespace wq::app {

// Tells the player at the window, once a run, that the save file was kept aside and where: on the
// frame after the one that kept it, so that the box stands over a screen already drawn.
class KeptAsideNotice {
 public:
  // The words to show now, if now is the time.
  std::optional<std::string> due(const state::SaveFile& file);

 private:
  enum class Step { watching, found, told };
  Step step_ = Step::watching;
};

}  // namespace wq::app
