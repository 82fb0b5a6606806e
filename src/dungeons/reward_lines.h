#pragma once

// The reward panel's and the loot cards' own texts (reward_lines.cpp).

#include "ui/text.h"

namespace wq::dungeons {

// The panel's title and the bag-full card's are the "System" title of every message card.
struct RewardLines {
  ui::Text victory_body;
  ui::Text defeat_body;
  ui::Text exit_caption;
  // After the pending coins on the coins card.
  ui::Text coins_suffix;
  ui::Text bag_full_message;
};

const RewardLines& reward_lines();

}  // namespace wq::dungeons
