/*
 * Holds the skip label's two texts as one compile-time constant.
 */
#include "ads/action9_lines.h"

namespace wq::ads {

const SkipLines& skip_lines() {
  static constexpr SkipLines kLines{"Пропустить через {0} сек.", "Пропустить"};
  return kLines;
}

}  // namespace wq::ads
