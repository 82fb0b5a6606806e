#pragma once

// How the four loot cards are laid out (loot_card_layout_table.cpp).

#include <string_view>

#include "ui/popup.h"

namespace wq::dungeons {

struct NamedBox {
  std::string_view name;
  ui::Box box;
};

struct CoinsCardLayout {
  NamedBox backdrop;
  NamedBox panel;
  NamedBox icon;
  NamedBox text;
  ui::TextLook look;
};

// The trophy and item cards; the first two names differ by card and come from the caller.
struct ItemCardLayout {
  ui::Box panel;
  NamedBox text_box;
  NamedBox icon;
  NamedBox name;
  ui::TextLook name_look;
  NamedBox description;
  ui::TextLook description_look;
};

struct BagFullCardLayout {
  NamedBox backdrop;
  NamedBox panel;
  NamedBox title;
  NamedBox message;
  ui::TextLook look;
};

const CoinsCardLayout& coins_card_layout();
const ItemCardLayout& item_card_layout();
const BagFullCardLayout& bag_full_card_layout();

// Indices into the card pictures of the wiring's `sprite_item`.
inline constexpr int kItemPanelPicture = 0;
inline constexpr int kTextBoxPicture = 1;
inline constexpr int kCoinsPanelPicture = 2;

}  // namespace wq::dungeons
