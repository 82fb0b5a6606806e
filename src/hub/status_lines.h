#pragma once

// The status screen's, the market's and the reset panel's labels (status_lines.cpp).

#include <array>

#include "ui/text.h"

namespace wq::hub {

struct StatusLines {
  std::array<ui::Text, 5> stats;  // strength, agility, intellect, stamina, free points
  ui::Text hero_name;
  ui::Text coins;
  ui::Text shop;
  std::array<ui::Text, 3> tabs;
  // By `text_merch` index; an empty entry is a label this screen does not write.
  std::array<ui::Text, 10> merch;
  ui::Text reset_offer;
  ui::Text reset_refused;
  ui::Text watch_ads;
};
const StatusLines& status_lines();

}  // namespace wq::hub
