#pragma once

#include "ui/text.h"

namespace wq::ads {

// The market's ad button once the cool-down is over.
extern const ui::Text kMarketAdReady;

}  // namespace wq::ads
