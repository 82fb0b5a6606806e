#pragma once

#include "ui/popup.h"

namespace wq::inventory {

using Card = ui::Card;

}  // namespace wq::inventory
