/*
 * Builds the node trees of item cards and message cards from layout rows, sprites and texts. Both
 * builders hang the backdrop and then the panel on the same parent, and return a Card that points
 * at these two; everything else sits below the panel. No listener is attached here: show_message,
 * for one, adds its own to the finished backdrop.
 */
#include <string>
#include <vector>

#include "inventory/card_layout.h"

namespace wq::inventory {
namespace {

using engine::Node;

}  // namespace

Card build_item_card(Node& parent, const Wiring& wiring, const CardFields& fields, const ItemCardRow& row) {
  const ItemCardLook& look = item_card_look();
  Card card;
  card.backdrop =
      &ui::add_backdrop(parent, look.backdrop, ui::picture_at(wiring.sprite_info, kBackdropPicture));
  card.panel =
      &ui::add_panel(parent, look.panel, row.panel, ui::picture_at(wiring.sprite_info, kItemPanelPicture));
  // The box is kept because the description is its child, placed from the box's own origin instead
  // of the panel's.
  Node& box = ui::add_picture(*card.panel, look.description_box, row.description_box,
                              ui::picture_at(wiring.sprite_info, kDescriptionPicture));

  // Icon and name share row.icon_y, so they move together from row to row.
  ui::add_picture(*card.panel, look.icon, {look.icon_size, {look.icon_x, row.icon_y}},
                  ui::picture_at(wiring.sprite_item, fields.item_number));
  ui::add_text(*card.panel, look.name, {look.name_size, {look.name_x, row.icon_y}}, look.name_text,
               fields.item_name);
  ui::add_text(box, look.description, {row.description_size, {0, 0}}, look.description_text,
               fields.item_descript);
  return card;
}

// Only y tells the buttons of one card apart, so two on the same card need different values. The
// label takes the button's full size.
Node& add_card_button(const Card& card, const Wiring& wiring, const ButtonNames& names, float y,
                      const ui::Text& label, std::string_view lang) {
  const ItemCardLook& look = item_card_look();
  Node& button = ui::add_picture(*card.panel, names.button, {look.button_size, {0, y}},
                                 ui::picture_at(wiring.sprite_button, kButtonPicture));
  button.button.emplace();
  ui::add_text(button, names.label, {look.button_size, {0, 0}}, look.label_text, ui::picked(label, lang));
  return button;
}

Card build_message_card(Node& parent, const Wiring& wiring, Message body, std::string_view lang) {
  const MessageCardLook& look = message_card_look();
  Card card;
  card.backdrop =
      &ui::add_backdrop(parent, look.backdrop, ui::picture_at(wiring.sprite_info, kBackdropPicture));
  card.panel = &ui::add_panel(parent, look.panel, look.panel_box,
                              ui::picture_at(wiring.sprite_info, kMessagePanelPicture));
  ui::add_text(*card.panel, look.title, look.title_box, look.text, ui::picked(message_title(), lang));
  ui::add_text(*card.panel, look.body, look.body_box, look.text, ui::picked(message_text(body), lang));
  return card;
}

}  // namespace wq::inventory
