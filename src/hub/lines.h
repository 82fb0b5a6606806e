#pragma once

// The town's texts in four languages (town_lines.cpp, home_lines.cpp, board_lines.cpp, notice_lines.cpp,
// status_lines.cpp). "{0}" marks where a number goes.

#include <array>
#include <span>
#include <string_view>

#include "ui/text.h"

namespace wq::hub {

struct TownLines {
  std::array<ui::Text, 5> places;  // Home, Park, Construction, Portal, City
  ui::Text hero_name;
  ui::Text sister_name;
  ui::Text idle_line;
  ui::Text health_line;
  ui::Text key_line;  // at the gate, before the key from the first dungeon is used
  ui::Text enter_dungeon;
  ui::Text refuse;
};
const TownLines& town_lines();

enum class Speaker { sister, hero };

struct Line {
  Speaker speaker;
  ui::Text text;
};

// The talks at home, by the main quest's step and the hero's outfit.
struct HomeLines {
  std::span<const Line> first;        // the first talk, once the hero is back
  std::span<const Line> old_clothes;  // the request for a new suit, while he wears his old clothes
  std::span<const Line> black_suit;   // once he wears the black suit
};
const HomeLines& home_lines();

struct OfferLines {
  ui::Text offer;  // with the seconds left
  ui::Text reject;
  ui::Text lost;
  ui::Text close;
  ui::Text accept;
};
const OfferLines& offer_lines();

// The town's own buttons.
struct CaptionLines {
  ui::Text back;
  ui::Text market;
  ui::Text reset;
};
const CaptionLines& caption_lines();

}  // namespace wq::hub
