#pragma once

// The System board's texts (board_lines.cpp); "{0}" marks the count or the level.

#include <array>
#include <string_view>

#include "ui/text.h"

namespace wq::hub {

struct BoardTask {
  std::string_view quest;  // the `system_quest` it is
  ui::Text line;
  ui::Text progress;
  ui::Text coins;
  ui::Text chest;
  std::size_t chest_picture;  // in `sprite_reward`
};

struct BoardGift {
  std::string_view reward;  // the `system_reward` it is
  ui::Text line;
  ui::Text progress;
  ui::Text coins;
  int from_level;
};

struct BoardLines {
  std::array<BoardTask, 2> tasks;
  ui::Text no_task;
  std::array<BoardGift, 2> gifts;
  ui::Text no_gift;
  ui::Text claim;
};
const BoardLines& board_lines();

}  // namespace wq::hub
