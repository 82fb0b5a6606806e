#pragma once

// Label formats of the inventory screen (label_lines.cpp); "{}" marks the number.

#include "ui/text.h"

namespace wq::inventory {

struct DerivedLabels {
  ui::Text attack;
  ui::Text defense;
  ui::Text health;
};

const DerivedLabels& derived_labels();

}  // namespace wq::inventory
