#pragma once

// The texts of the town's System notices and gates (notice_lines.cpp).

#include "ui/text.h"

namespace wq::hub {

struct NoticeLines {
  ui::Text settings;  // the greeting with the invitation to the game's page
  ui::Text gate;
  ui::Text gate_enter;
  ui::Text gate_back;
  ui::Text gate_bag_full;
  ui::Text no_network;
  ui::Text choice_bag_full;
  ui::Text choice;
  ui::Text accept;
  ui::Text coins_low;   // levels up to 4
  ui::Text coins_high;  // from level 5
  ui::Text scroll;
  ui::Text chest_low;
  ui::Text chest_high;
};
const NoticeLines& notice_lines();

}  // namespace wq::hub
