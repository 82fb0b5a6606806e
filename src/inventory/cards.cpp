#include <string>
#include <vector>

#include "inventory/card_layout.h"

namespace wq::inventory {
namespace {

using engine::Node;

// A picture the scene did not supply leaves the object without one; the card still works.
void set_picture(Node& node, const std::vector<std::string>& pictures, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < pictures.size())
    node.picture = pictures[static_cast<std::size_t>(index)];
}

Node& add_box(Node& parent, std::string_view name, engine::Vec2 size, engine::Vec2 at) {
  Node& node = parent.add_child(std::string(name));
  node.size = size;
  node.position = at;
  return node;
}

Node& add_text(Node& parent, std::string_view name, engine::Vec2 size, engine::Vec2 at, const TextLook& look,
               std::string text) {
  Node& node = add_box(parent, name, size, at);
  node.text.emplace();
  node.text->text = std::move(text);
  node.text->font_size = look.font_size;
  node.text->color = look.color;
  node.text->align = look.align;
  node.text->valign = look.valign;
  return node;
}

// Covers the whole layout and takes every press that misses the card.
Node& add_backdrop(Node& parent, std::string_view name, const Wiring& wiring) {
  Node& backdrop = add_box(parent, name, kBackdropSize, {0, 0});
  set_picture(backdrop, wiring.sprite_info, kBackdropPicture);
  backdrop.blocks_presses = true;
  backdrop.button.emplace();
  return backdrop;
}

std::string picked(const ui::Text& text, std::string_view lang) {
  return std::string(ui::pick(text, lang).value_or(""));
}

}  // namespace

Card build_item_card(Node& parent, const Wiring& wiring, const CardFields& fields, const ItemCardRow& row) {
  const ItemCardLook& look = item_card_look();
  Card card;
  card.backdrop = &add_backdrop(parent, look.backdrop, wiring);
  card.panel = &add_box(parent, look.panel, row.panel.size, row.panel.at);
  set_picture(*card.panel, wiring.sprite_info, kItemPanelPicture);
  Node& box = add_box(*card.panel, look.description_box, row.description_box.size, row.description_box.at);
  set_picture(box, wiring.sprite_info, kDescriptionPicture);

  Node& icon = add_box(*card.panel, look.icon, look.icon_size, {look.icon_x, row.icon_y});
  set_picture(icon, wiring.sprite_item, fields.item_number);
  add_text(*card.panel, look.name, look.name_size, {look.name_x, row.icon_y}, look.name_text,
           fields.item_name);
  add_text(box, look.description, row.description_size, {0, 0}, look.description_text, fields.item_descript);
  return card;
}

Node& add_card_button(const Card& card, const Wiring& wiring, const ButtonNames& names, float y,
                      const ui::Text& label, std::string_view lang) {
  const ItemCardLook& look = item_card_look();
  Node& button = add_box(*card.panel, names.button, look.button_size, {0, y});
  set_picture(button, wiring.sprite_button, kButtonPicture);
  button.button.emplace();
  add_text(button, names.label, look.button_size, {0, 0}, look.label_text, picked(label, lang));
  return button;
}

Card build_message_card(Node& parent, const Wiring& wiring, Message body, std::string_view lang) {
  const MessageCardLook& look = message_card_look();
  Card card;
  card.backdrop = &add_backdrop(parent, look.backdrop, wiring);
  card.panel = &add_box(parent, look.panel, look.panel_box.size, look.panel_box.at);
  set_picture(*card.panel, wiring.sprite_info, kMessagePanelPicture);
  add_text(*card.panel, look.title, look.title_box.size, look.title_box.at, look.text,
           picked(message_title(), lang));
  add_text(*card.panel, look.body, look.body_box.size, look.body_box.at, look.text,
           picked(message_text(body), lang));
  return card;
}

}  // namespace wq::inventory
