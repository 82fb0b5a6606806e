#pragma once

// The pieces every run-time pop-up card is made of: boxes, labels and the backdrop that closes the card,
// put on a parent by size and centre offset, and the card's record that its presses share.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "ui/node_parts.h"
#include "ui/text.h"

namespace wq::ui {

// A box on its parent: its size and the offset of its centre from the parent's centre, y up.
struct Box {
  engine::Vec2 size;
  engine::Vec2 at;
};

struct TextLook {
  int font_size = 0;
  engine::Color color;
  engine::Align align = engine::Align::center;
  engine::VAlign valign = engine::VAlign::middle;
};

inline constexpr engine::Color kWhite{255, 255, 255, 255};
// 45 of 255 in each channel: the labels of the cards' action buttons.
inline constexpr engine::Color kLabelGrey{45, 45, 45, 255};

// Backdrops cover the whole 1280 x 720 layout.
inline constexpr engine::Vec2 kBackdropSize{engine::kViewWidth, engine::kViewHeight};

// A pop-up card on the screen. Its buttons share it, so that whichever acts first closes it and a second
// press in the same frame finds it closed.
struct Card {
  engine::Node* backdrop = nullptr;
  engine::Node* panel = nullptr;
  bool closed = false;
};

// Destroys the card's panel, then its backdrop; false when it was already closed.
bool close(engine::Scene& scene, Card& card);

engine::Node& add_box(engine::Node& parent, std::string_view name, Box box);
// A picture the scene did not supply leaves the object without one; the card still works.
engine::Node& add_picture(engine::Node& parent, std::string_view name, Box box, const std::string* picture);
engine::Node& add_text(engine::Node& parent, std::string_view name, Box box, const TextLook& look,
                       std::string_view text);
// A card's panel: it takes the presses that land on it and does nothing with them, so only the backdrop
// around it closes the card.
engine::Node& add_panel(engine::Node& parent, std::string_view name, Box box, const std::string* picture);
// Covers the whole layout and takes every press that misses the card; nothing bound yet.
engine::Node& add_backdrop(engine::Node& parent, std::string_view name, const std::string* picture);

// The text in that language, or an empty one for a code that is not one of the four.
std::string picked(const Text& text, std::string_view lang);

// The title of every "System" message card.
const Text& system_title();

}  // namespace wq::ui
