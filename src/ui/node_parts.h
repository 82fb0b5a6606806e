#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "engine/node.h"
#include "ui/text.h"

namespace wq::ui {

// Setters for what the scene wired: an empty entry is skipped, and a part that already holds the value is
// left alone, so a frame that changes nothing writes nothing.

inline void set_text(engine::Node* node, std::string_view text) {
  if (node == nullptr) return;
  if (!node->text) node->text.emplace();
  if (node->text->text != text) node->text->text.assign(text);
}

// The text in the record's language; another code leaves the label as it is. False then.
inline bool set_text(engine::Node* node, const Text& text, std::string_view lang) {
  const auto chosen = pick(text, lang);
  if (chosen) set_text(node, *chosen);
  return chosen.has_value();
}

inline void set_picture(engine::Node* node, std::string_view picture) {
  if (node == nullptr || (node->picture && *node->picture == picture)) return;
  node->picture.emplace(picture);
}

inline void set_shown(engine::Node* node, bool shown) {
  if (node != nullptr) node->set_active(shown);
}

inline void set_enabled(engine::Node* node, bool enabled) {
  if (node == nullptr) return;
  if (!node->button) node->button.emplace();
  node->button->interactable = enabled;
}

inline void set_position(engine::Node* node, engine::Vec2 position) {
  if (node != nullptr) node->position = position;
}

}  // namespace wq::ui
