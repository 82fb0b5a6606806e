#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "ui/text.h"

namespace wq::ui {

// Setters for what the scene wired. A null node (an entry the scene did not supply) is skipped, and the
// node's own setters leave a part that already holds the value alone, so a frame that changes nothing
// writes nothing.
//
// A node may lack the part a setter writes. `set_text`, `set_enabled`, `set_bar` and `add_listener` then
// make it, as the node's setters do; the `_if_label` and `_if_button` ones leave such a node as it is.

inline void set_text(engine::Node* node, std::string_view text) {
  if (node != nullptr) node->set_text(text);
}

inline void set_text_if_label(engine::Node* node, std::string_view text) {
  if (node != nullptr && node->text) node->set_text(text);
}

// The text in the record's language; another code leaves the label as it is. False then.
inline bool set_text(engine::Node* node, const Text& text, std::string_view lang) {
  const auto chosen = pick(text, lang);
  if (chosen) set_text(node, *chosen);
  return chosen.has_value();
}

// Label `i` gets text `i` in the record's language, as far as both lists go; another code leaves them.
inline void set_texts(std::span<engine::Node* const> labels, std::span<const Text> texts,
                      std::string_view lang) {
  for (std::size_t i = 0; i < labels.size() && i < texts.size(); ++i) set_text(labels[i], texts[i], lang);
}

// Entry `index` of a scene-supplied picture list; nullptr when the scene supplied none there.
inline const std::string* picture_at(const std::vector<std::string>& pictures, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) return nullptr;
  return &pictures[static_cast<std::size_t>(index)];
}

inline void set_picture(engine::Node* node, std::string_view picture) {
  if (node != nullptr) node->set_picture(picture);
}

// Picture `index` of the list; an index past what the scene supplied leaves the node as it is.
inline void set_picture(engine::Node* node, const std::vector<std::string>& pictures, int index) {
  if (const std::string* picture = picture_at(pictures, index)) set_picture(node, *picture);
}

inline void set_shown(engine::Node* node, bool shown) {
  if (node != nullptr) node->set_active(shown);
}

inline void set_enabled(engine::Node* node, bool enabled) {
  if (node == nullptr) return;
  if (!node->button) node->button.emplace();
  node->set_enabled(enabled);
}

inline void set_enabled_if_button(engine::Node* node, bool enabled) {
  if (node != nullptr && node->button) node->set_enabled(enabled);
}

// A bar showing `value` of `max`.
inline void set_bar(engine::Node* node, int32_t max, int32_t value) {
  if (node == nullptr) return;
  node->set_bar_max(static_cast<float>(max));
  node->set_bar_value(static_cast<float>(value));
}

inline void set_position(engine::Node* node, engine::Vec2 position) {
  if (node != nullptr) node->set_position(position);
}

// A listener run after the handlers the scene bound to the button; `name` is what the driver lists.
inline void add_listener(engine::Node* node, std::function<void()> run, std::string name) {
  if (node == nullptr) return;
  if (!node->button) node->button.emplace();
  node->button->add_listener(std::move(run), std::move(name));
}

}  // namespace wq::ui
