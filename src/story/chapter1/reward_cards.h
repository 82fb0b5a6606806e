#pragma once

// How the reward slots and cards are laid out (reward_cards_table.cpp).

#include <array>
#include <string_view>

#include "ui/popup.h"

namespace wq::story::chapter1 {

struct RewardCardLayout {
  ui::Box panel;
  ui::Box inner_box;
  ui::Box icon;
  ui::Box name;
  ui::Box stats;
};

struct RewardCardLook {
  std::string_view slot;
  ui::Box slot_box;
  std::string_view backdrop;
  std::string_view panel;
  std::string_view inner_box;
  std::string_view icon;
  std::string_view text;  // both the name and the stats
  ui::TextLook name_text;
  ui::TextLook stats_text;
  // [0] the fang, [1] the poison.
  std::array<RewardCardLayout, 2> cards;
};

const RewardCardLook& reward_card_look();

}  // namespace wq::story::chapter1
