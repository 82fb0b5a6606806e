#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "scenes/layout_parts.h"

namespace wq::scenes {

// One layout for every dialogue box, in the town and in the stories: the box along the bottom of the
// view, the speaker's name above its rule, the line below it, and right of the line the arrow that
// shows while a tap goes on. Offsets from the screen's centre, y up.
struct DialogueLayout {
  engine::Vec2 box_at;
  engine::Vec2 box_size;
  engine::Vec2 name_at;
  engine::Vec2 name_size;
  int name_font;
  engine::Vec2 line_at;
  engine::Vec2 line_size;
  int line_font;
  engine::Vec2 cue_at;
};

inline constexpr DialogueLayout kDialogue{{0, -245},   {1200, 210}, {-360, -172}, {400, 40},  26,
                                          {-15, -270}, {1090, 130}, 24,           {566, -316}};

struct DialogueLabels {
  engine::Node& name;
  engine::Node& line;
};

// The speaker's name and the line of a dialogue box on `parent`, under the node names its screen's
// scripts know them by.
inline DialogueLabels add_dialogue_labels(engine::Node& parent, std::string name_node,
                                          std::string line_node) {
  engine::Node& name = add_label(parent, std::move(name_node), kDialogue.name_at, kDialogue.name_size,
                                 kDialogue.name_font, engine::Align::left);
  engine::Node& line = add_label(parent, std::move(line_node), kDialogue.line_at, kDialogue.line_size,
                                 kDialogue.line_font, engine::Align::left);
  line.set_text_valign(engine::VAlign::top);
  return {name, line};
}

}  // namespace wq::scenes
