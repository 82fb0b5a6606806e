#pragma once

// How the goods card and the two notices are laid out (card_layout_table.cpp) and what they say
// (shop_lines.cpp).

#include <string_view>

#include "ui/popup.h"
#include "ui/text.h"

namespace wq::shop {

struct NamedBox {
  std::string_view name;
  ui::Box box;
};

struct CardLook {
  std::string_view backdrop;
  NamedBox panel;
  NamedBox text_box;  // on the panel
  NamedBox icon;      // on the panel
  NamedBox name;      // on the panel
  ui::TextLook name_text;
  NamedBox description;  // in the text box
  ui::TextLook description_text;
  NamedBox buy;    // on the panel
  NamedBox label;  // on the Buy button
  ui::TextLook label_text;
};

struct NoticeLook {
  std::string_view backdrop;
  NamedBox panel;
  NamedBox title;
  // The bag-full message is taller: nothing stands below it.
  NamedBox bag_full;
  NamedBox no_coins;
  ui::TextLook text;
  NamedBox get_coins;  // below the message
  NamedBox label;      // on the Get coins button
  ui::TextLook label_text;
};

const CardLook& card_look();
const NoticeLook& notice_look();

// The picture numbers in `fone` and `button`.
inline constexpr int kBackdropPicture = 0;
inline constexpr int kCardPanelPicture = 1;
inline constexpr int kTextBoxPicture = 2;
inline constexpr int kNoticePanelPicture = 3;

const ui::Text& buy_label();
const ui::Text& get_coins_label();
const ui::Text& bag_full_message();
// "{0}" stands for the price.
const ui::Text& no_coins_message();

}  // namespace wq::shop
