#pragma once

// The pieces scene data is put together from: named nodes placed by the offset of their centre from the
// parent's centre, y up.

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"

namespace wq::scenes {

inline engine::Node& add(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
  engine::Node& node = parent.add_child(std::move(name));
  node.set_position(at);
  node.set_size(size);
  return node;
}

inline engine::Node& add_label(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                               int font_size, engine::Align align = engine::Align::center) {
  engine::Node& node = add(parent, std::move(name), at, size);
  engine::TextPart text;
  text.font_size = font_size;
  text.align = align;
  node.set_text(std::move(text));
  return node;
}

inline engine::Node& add_button(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                                std::string_view picture) {
  engine::Node& node = add(parent, std::move(name), at, size);
  node.set_picture(picture);
  node.button.emplace();
  return node;
}

}  // namespace wq::scenes
