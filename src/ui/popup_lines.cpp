/*
 * Returns one static four-language title, so the reference stays valid.
 */
#include "ui/popup.h"

namespace wq::ui {

const Text& system_title() {
  static constexpr Text kTitle{"Система", "System", "Sistema", "Sistema"};
  return kTitle;
}

}  // namespace wq::ui
