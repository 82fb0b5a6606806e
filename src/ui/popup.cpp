/*
 * Builds pop-up cards from nodes added to a parent, and takes them down again. The helpers stack:
 * a picture is a box with an optional image, and panels and backdrops are pictures that block
 * presses. close() ends the life of a card's two nodes together.
 */
#include "ui/popup.h"

namespace wq::ui {

using engine::Node;

bool close(engine::Scene& scene, Card& card) {
  if (card.closed) return false;
  // The flag alone records the closing. Both pointers keep their old values after the nodes are
  // destroyed, so nothing may follow them once the card is closed.
  card.closed = true;
  if (card.panel != nullptr) scene.destroy(*card.panel);
  if (card.backdrop != nullptr) scene.destroy(*card.backdrop);
  return true;
}

Node& add_box(Node& parent, std::string_view name, Box box) {
  Node& node = parent.add_child(std::string(name));
  node.set_size(box.size);
  node.set_position(box.at);
  return node;
}

Node& add_picture(Node& parent, std::string_view name, Box box, const std::string* picture) {
  Node& node = add_box(parent, name, box);
  if (picture != nullptr) node.set_picture(*picture);
  return node;
}

Node& add_text(Node& parent, std::string_view name, Box box, const TextLook& look, std::string_view text) {
  Node& node = add_box(parent, name, box);
  node.set_text(text);
  node.set_font_size(look.font_size);
  node.set_text_colour(look.color);
  node.set_text_align(look.align);
  node.set_text_valign(look.valign);
  return node;
}

Node& add_panel(Node& parent, std::string_view name, Box box, const std::string* picture) {
  Node& panel = add_picture(parent, name, box, picture);
  panel.blocks_presses = true;
  return panel;
}

Node& add_backdrop(Node& parent, std::string_view name, const std::string* picture) {
  Node& backdrop = add_picture(parent, name, {kBackdropSize, {0, 0}}, picture);
  backdrop.blocks_presses = true;
  backdrop.button.emplace();
  return backdrop;
}

std::string picked(const Text& text, std::string_view lang) {
  return std::string(pick(text, lang).value_or(""));
}

}  // namespace wq::ui
