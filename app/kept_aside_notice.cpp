/*
 * Moves at most one step a call: the first call that finds a text notes it, the next returns it,
 * later ones give nothing.
 */
#include "app/kept_aside_notice.h"

namespace wq::app {

std::optional<std::string> KeptAsideNotice::due(const state::SaveFile& file) {
  if (step_ == Step::told || file.kept_aside().empty()) return std::nullopt;
  if (step_ == Step::watching) {
    step_ = Step::found;
    return std::nullopt;
  }
  step_ = Step::told;
  return file.kept_aside();
}

}  // namespace wq::app
