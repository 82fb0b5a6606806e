#pragma once

// The fixed texts of chapter one's screens (screen_lines.cpp). "{0}" marks a number.

#include <array>

#include "ui/text.h"

namespace wq::story::chapter1 {

struct ClickerTexts {
  ui::Text counter;  // while the tap window is open
  ui::Text success;
  ui::Text failure;
};
const ClickerTexts& clicker_texts();

// The choice labels of the event panels that have any.
struct EventLabels {
  std::array<ui::Text, 3> event0;
  ui::Text event2;
  std::array<ui::Text, 3> event3;
  // Strength, agility, intellect, stamina, free points, accept.
  std::array<ui::Text, 6> event5;
};
const EventLabels& event_labels();

struct RewardTexts {
  ui::Text title;
  ui::Text message;
  ui::Text exit;
};
const RewardTexts& reward_texts();

// The message is followed by the game's web page address.
struct EndTexts {
  ui::Text title;
  ui::Text message;
  ui::Text site;
  ui::Text exit;
};
const EndTexts& end_texts();

// A reward card's name and stats. The name has one spelling for "portu" and "spa".
struct RewardCardTexts {
  ui::Text name;
  ui::Text stats;
};
// [0] the fang, [1] the poison.
const std::array<RewardCardTexts, 2>& reward_card_texts();

}  // namespace wq::story::chapter1
