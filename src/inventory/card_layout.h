#pragma once

// How the item cards and the message card are laid out: the sizes, places, names and text looks of their
// objects (card_layout_table.cpp), and the routines that put a card's objects together (cards.cpp).

#include <optional>
#include <string_view>

#include "engine/geometry.h"
#include "engine/node.h"
#include "inventory/card.h"
#include "inventory/card_fields.h"
#include "inventory/card_messages.h"
#include "inventory/wiring.h"
#include "ui/popup.h"

namespace wq::inventory {

using ui::Box;
using ui::TextLook;

// The geometry of an item card that changes with `item_type`.
struct ItemCardRow {
  std::string_view item_type;
  Box panel;
  Box description_box;
  // The icon and the name stand at this height on the panel.
  float icon_y = 0;
  engine::Vec2 description_size;
  // Use/Equip on the bag card, Remove on the worn card; none: the card has no such button.
  std::optional<float> action_y;
  std::optional<float> sell_y;
};

// The bag card's row; a type that no bag item has gets the row without buttons.
const ItemCardRow& bag_card_row(std::string_view item_type);
// The worn card's row; every slot word but the two quest weapons' shares one.
const ItemCardRow& worn_card_row(std::string_view slot_word);

struct ButtonNames {
  std::string_view button;
  std::string_view label;
};

// The pieces every item card has, whatever its type.
struct ItemCardLook {
  std::string_view backdrop;
  std::string_view panel;
  std::string_view description_box;
  std::string_view icon;
  engine::Vec2 icon_size;
  float icon_x = 0;
  std::string_view name;
  engine::Vec2 name_size;
  float name_x = 0;
  TextLook name_text;
  std::string_view description;
  TextLook description_text;
  engine::Vec2 button_size;
  TextLook label_text;
  ButtonNames use_equip;
  ButtonNames remove;
  ButtonNames sell;
};

const ItemCardLook& item_card_look();

struct MessageCardLook {
  std::string_view backdrop;
  Box panel_box;
  std::string_view panel;
  std::string_view title;
  Box title_box;
  std::string_view body;
  Box body_box;
  TextLook text;
};

const MessageCardLook& message_card_look();

// The picture numbers in the wiring's `sprite_info` and `sprite_button`.
inline constexpr int kBackdropPicture = 0;
inline constexpr int kItemPanelPicture = 1;
inline constexpr int kDescriptionPicture = 2;
inline constexpr int kMessagePanelPicture = 3;
inline constexpr int kButtonPicture = 1;

// Makes the backdrop (which takes every press behind the card), the panel with its description box, the
// icon, the name and the description under `parent`; no buttons and nothing bound yet.
Card build_item_card(engine::Node& parent, const Wiring& wiring, const CardFields& fields,
                     const ItemCardRow& row);

// A button and its label on the card's panel. A language other than the four leaves the label empty.
engine::Node& add_card_button(const Card& card, const Wiring& wiring, const ButtonNames& names, float y,
                              const ui::Text& label, std::string_view lang);

// The "System" card: backdrop, panel, title and body; nothing bound yet.
Card build_message_card(engine::Node& parent, const Wiring& wiring, Message body, std::string_view lang);

}  // namespace wq::inventory
