#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace wq::engine {

enum class Align { left, center, right };
enum class VAlign { top, middle };

struct TextPart {
  std::string text;
  int font_size = 24;
  Color color{};
  Align align = Align::center;
  VAlign valign = VAlign::middle;
  friend bool operator==(const TextPart&, const TextPart&) = default;
};

struct ButtonPart {
  struct Listener {
    int id;
    std::function<void()> run;
    std::string name;  // what it calls, for the driver's listings
  };
  // A disabled button stays visible, drawn dimmed, and swallows presses without acting; set through
  // Node::set_enabled, which counts the change.
  bool interactable() const { return interactable_; }
  // A figure that takes taps keeps its look while it takes none: what it does then shows it.
  bool dims_when_disabled() const { return dims_when_disabled_; }
  // Handlers bound by the scene data ("Controller.Handler"); they run first.
  std::vector<std::string> handlers;
  // Listeners added by code, run after the bound handlers in the order added.
  std::vector<Listener> listeners;
  int next_listener_id = 1;

  int add_listener(std::function<void()> run, std::string name = {});
  void remove_listener(int id);
  void remove_all_listeners() { listeners.clear(); }

 private:
  friend class Node;
  bool interactable_ = true;
  bool dims_when_disabled_ = true;
};

// A bar keeps its value within 0..max, and the value reads back clamped.
class BarPart {
 public:
  // The filled part's colour.
  Color fill{196, 58, 58, 255};
  float max() const { return max_; }
  float value() const { return value_; }
  void set_max(float max);
  void set_value(float value);

 private:
  float max_ = 1;
  float value_ = 0;
};

struct InputPart {
  std::string text;
};

// Tracks the clip a node plays; the engine advances it every frame.
struct ClipState {
  std::string name;
  float time = 0;
  float length = 0;
  bool fade = false;
  bool playing = false;
  std::size_t next_event = 0;
  float fade_seconds = 0;  // 0: the whole length
};

class Node {
 public:
  explicit Node(std::string name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  // New children go last, which draws them on top of their siblings.
  Node& add_child(std::string name);
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  std::size_t sibling_index() const;
  void move_to_last();

  // Look-ups skip nodes that are already destroyed.
  Node* child(std::string_view name, std::size_t index = 0) const;
  // "a/b/c" below this node; "name[K]" picks the K-th sibling of that name.
  Node* find_path(std::string_view path) const;
  // First node of that name in drawing order below this one.
  Node* find(std::string_view name) const;

  bool active() const { return active_; }
  void set_active(bool active);
  bool destroyed() const { return destroyed_; }
  // Active and not destroyed, and so are all its ancestors.
  bool visible() const;
  // Slash-separated names from the root, for messages and the driver.
  std::string path() const;

  // What is drawn reads as plain fields and is written only through the setters below, which count
  // each change (revision()), so that the window redraws only what changed.
  const Vec2& position = position_;  // centre, as an offset from the parent's centre
  const Vec2& size = size_;
  const std::optional<std::string>& picture = picture_;
  const std::optional<TextPart>& text = text_;
  const std::optional<BarPart>& bar = bar_;
  const std::optional<InputPart>& input = input_;
  const Color& tint = tint_;
  Vec2 world_position() const;

  // A setter given what the field already holds changes nothing and counts nothing.
  void set_position(Vec2 to) { set_field(position_, to); }
  void set_size(Vec2 to) { set_field(size_, to); }
  void set_picture(std::string_view name);
  void clear_picture();
  // The text part is made, with its defaults, when the node has none.
  void set_text(std::string_view to);
  void set_text(TextPart part);
  void clear_text();
  void set_text_colour(Color colour) { set_part(text_, &TextPart::color, colour); }
  void set_font_size(int points) { set_part(text_, &TextPart::font_size, points); }
  void set_text_align(Align align) { set_part(text_, &TextPart::align, align); }
  void set_text_valign(VAlign valign) { set_part(text_, &TextPart::valign, valign); }
  void set_tint(Color to) { set_field(tint_, to); }
  // A bar part at 0 of 1 when the node has none; the setters after it make one too.
  void add_bar();
  void set_bar_max(float max);
  void set_bar_value(float value);
  void set_bar_fill(Color fill) { set_part(bar_, &BarPart::fill, fill); }
  void set_input_text(std::string_view to);
  // A node without a button part has nothing to enable. Its cues show while it is enabled.
  void set_enabled(bool enabled);
  void set_dims_when_disabled(bool dims);
  // Makes this node a cue of its parent button, a mark that a tap there leads on: shown only while
  // the button takes presses, so it never promises a tap that does nothing.
  void set_cue();
  bool cue() const { return cue_; }
  // Held down by a pointer (or the driver's hold): an enabled button draws darker while it is.
  bool pressed() const { return pressed_; }
  void set_pressed(bool pressed) { set_field(pressed_, pressed); }

  // Its handlers and listeners are not drawn; whether it is enabled is (set_enabled).
  std::optional<ButtonPart> button;
  // A full-screen backdrop takes presses so that nothing behind it gets them.
  bool blocks_presses = false;

  ClipState clip;
  std::vector<std::string> clip_log;
  // 0..1: how far the fade of the clip playing on it has come.
  float fade_alpha() const;

  // Used by the scene's deferred destroy.
  void mark_destroyed();
  void remove_destroyed_children();

  // Counts changes to which nodes of this tree are drawn, and in what order
  // (a node added, moved in its siblings, shown, hidden or destroyed), so
  // that what is derived from the tree is rebuilt only when it moved.
  std::uint64_t tree_revision() const;
  // Counts changes to this node's drawn fields.
  std::uint64_t revision() const { return revision_; }
  // The part of revision() that changed only the words of its text, so that a renderer can draw
  // again only where the text was and is.
  std::uint64_t words_revision() const { return words_revision_; }
  // Counts every change to what this node's tree draws: its tree revision's and each node's own.
  std::uint64_t drawn_revision() const;
  // The tree's drawn revision when a drawn field of this node or of one below it last changed, so
  // that a renderer can pass over a branch that stayed as it was.
  std::uint64_t branch_revision() const { return branch_revision_; }
  // Numbers the nodes of one tree in the order they were made (the root is 0),
  // so a node kept by pointer can be told from a later one at its address.
  std::uint64_t serial() const { return serial_; }
  // The highest serial given out in this node's tree.
  std::uint64_t last_serial() const;
  const Node& root() const;

 private:
  void tree_changed();
  void changed();
  // Each setter is one of these two: the value written, and counted, only when it moved.
  template <class T>
  void set_field(T& field, const T& value) {
    if (field == value) return;
    field = value;
    changed();
  }
  // One field of a part, made with its defaults when the node has none.
  template <class Part, class Field, class Value>
  void set_part(std::optional<Part>& part, Field Part::*field, const Value& value) {
    if (part && (*part).*field == value) return;
    if (!part) part.emplace();
    (*part).*field = value;
    changed();
  }
  Node& root_node();

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  bool active_ = true;
  bool destroyed_ = false;
  bool cue_ = false;
  bool pressed_ = false;
  Vec2 position_;
  Vec2 size_;
  std::optional<std::string> picture_;
  std::optional<TextPart> text_;
  std::optional<BarPart> bar_;
  std::optional<InputPart> input_;
  Color tint_{};
  std::uint64_t revision_ = 0;
  std::uint64_t words_revision_ = 0;
  std::uint64_t branch_revision_ = 0;
  std::uint64_t tree_revision_ = 0;   // kept on the root
  std::uint64_t drawn_revision_ = 0;  // kept on the root
  std::uint64_t serial_ = 0;
  std::uint64_t last_serial_ = 0;  // kept on the root
};

}  // namespace wq::engine
