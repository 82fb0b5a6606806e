/*
 * Implements the scene tree: its parts, look-ups and change counting. Parents own their children,
 * while the root keeps the counters for the whole tree. Setters compare first and then report
 * through changed() for a node's own look, or tree_changed() for which nodes are drawn and in what
 * order, so a renderer can tell what to redo. Destroying is in two steps: a marked node is skipped
 * by look-ups at once, but stays in memory until the sweep.
 */
#include "engine/node.h"

#include <algorithm>
#include <charconv>

namespace wq::engine {

int ButtonPart::add_listener(std::function<void()> run, std::string name) {
  // Ids are not reused, so removing by an old id does nothing.
  const int id = next_listener_id++;
  listeners.push_back({id, std::move(run), std::move(name)});
  return id;
}

void ButtonPart::remove_listener(int id) {
  std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

void BarPart::set_max(float max) {
  max_ = std::max(0.0F, max);
  // Lowering the maximum cuts the value for good: 80 of 100 becomes 50 of 50, and stays 50 if the
  // maximum goes back up.
  value_ = std::clamp(value_, 0.0F, max_);
}

void BarPart::set_value(float value) { value_ = std::clamp(value, 0.0F, max_); }

Node::Node(std::string name) : name_(std::move(name)) {}

Node& Node::add_child(std::string name) {
  auto node = std::make_unique<Node>(std::move(name));
  node->parent_ = this;
  // The root's counter is raised before use, so the first node added gets 1 and the root alone has
  // 0.
  node->serial_ = ++root_node().last_serial_;
  children_.push_back(std::move(node));
  tree_changed();
  return *children_.back();
}

void Node::set_picture(std::string_view name) {
  if (picture_ && *picture_ == name) return;
  picture_.emplace(name);
  changed();
}

void Node::clear_picture() {
  if (!picture_) return;
  picture_.reset();
  changed();
}

// Texts are set out of line: inlined where a literal is passed, GCC 12 at -O3 takes the copy for an
// overlapping one and warns.
void Node::set_text(std::string_view to) {
  // Read before set_part, which may create the part: a node's first text is more than a change of
  // words.
  const bool words_only = text_.has_value();
  const std::uint64_t was = revision_;
  set_part(text_, &TextPart::text, to);
  if (words_only && revision_ != was) ++words_revision_;
}

void Node::set_input_text(std::string_view to) { set_part(input_, &InputPart::text, to); }

void Node::set_text(TextPart part) {
  if (text_ && *text_ == part) return;
  text_ = std::move(part);
  changed();
}

void Node::clear_text() {
  if (!text_) return;
  text_.reset();
  changed();
}

void Node::add_bar() {
  if (bar_) return;
  bar_.emplace();
  changed();
}

void Node::set_bar_max(float max) {
  if (!bar_) bar_.emplace();
  const BarPart was = *bar_;
  bar_->set_max(max);
  if (bar_->max() != was.max() || bar_->value() != was.value()) changed();
}

void Node::set_bar_value(float value) {
  // A new bar is 0 of 1, so set the maximum first; a value of 80 given before it is cut to 1.
  if (!bar_) bar_.emplace();
  const float was = bar_->value();
  bar_->set_value(value);
  // Compared after clamping: asking for 120 on a bar at 100 of 100 counts nothing.
  if (bar_->value() != was) changed();
}

void Node::set_enabled(bool enabled) {
  if (!button || button->interactable_ == enabled) return;
  button->interactable_ = enabled;
  changed();
  for (const auto& c : children_) {
    if (c->cue_) c->set_active(enabled);
  }
}

void Node::set_dims_when_disabled(bool dims) {
  if (!button || button->dims_when_disabled_ == dims) return;
  button->dims_when_disabled_ = dims;
  changed();
}

void Node::set_cue() {
  cue_ = true;
  // Without a parent button there is nothing to follow, and the cue is shown.
  set_active(parent_ == nullptr || !parent_->button || parent_->button->interactable_);
}

void Node::set_active(bool active) {
  if (active_ == active) return;
  active_ = active;
  tree_changed();
}

void Node::mark_destroyed() {
  if (destroyed_) return;
  destroyed_ = true;
  tree_changed();
}

void Node::tree_changed() {
  Node& top = root_node();
  // Both counters move because the drawn revision includes changes to the tree.
  ++top.tree_revision_;
  ++top.drawn_revision_;
}

void Node::changed() {
  ++revision_;
  const std::uint64_t now = ++root_node().drawn_revision_;
  // Stamps the whole way up: if the drawn revision goes from 7 to 8, this node and its ancestors
  // get 8, and a sibling branch keeps its older number.
  for (Node* n = this; n != nullptr; n = n->parent_) n->branch_revision_ = now;
}

Node& Node::root_node() {
  Node* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  return *top;
}

const Node& Node::root() const {
  const Node* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  return *top;
}

std::uint64_t Node::tree_revision() const { return root().tree_revision_; }

std::uint64_t Node::drawn_revision() const { return root().drawn_revision_; }

std::uint64_t Node::last_serial() const { return root().last_serial_; }

std::size_t Node::sibling_index() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    // Destroyed siblings not yet swept count here, unlike in child().
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void Node::move_to_last() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  auto it = siblings.begin() + static_cast<std::ptrdiff_t>(sibling_index());
  if (it + 1 == siblings.end()) return;
  // Rotating keeps the order of the others: moving b in a, b, c, d gives a, c, d, b.
  std::rotate(it, it + 1, siblings.end());
  tree_changed();
}

Node* Node::child(std::string_view name, std::size_t index) const {
  for (const auto& c : children_) {
    if (c->destroyed_ || c->name_ != name) continue;
    // Only living nodes of this name use up the index, so 0 is the first of those.
    if (index == 0) return c.get();
    --index;
  }
  return nullptr;
}

Node* Node::find_path(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at != nullptr) {
    const auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    std::size_t index = 0;
    // For "card[1]/title" the first part yields index 1 and name "card", and the next round looks
    // for "title" below it. An empty part has no bracket, so back() is not called on it.
    if (const auto open = part.find('['); open != std::string_view::npos && part.back() == ']') {
      const auto digits = part.substr(open + 1, part.size() - open - 2);
      if (std::from_chars(digits.data(), digits.data() + digits.size(), index).ec != std::errc{})
        return nullptr;
      part = part.substr(0, open);
    }
    at = at->child(part, index);
  }
  return const_cast<Node*>(at);
}

Node* Node::find(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->destroyed_) continue;
    if (c->name_ == name) return c.get();
    // Searches a child's whole branch before its next sibling. Hidden nodes are found too.
    if (Node* below = c->find(name)) return below;
  }
  return nullptr;
}

bool Node::visible() const {
  for (const Node* n = this; n != nullptr; n = n->parent_) {
    if (!n->active_ || n->destroyed_) return false;
  }
  return true;
}

std::string Node::path() const {
  if (parent_ == nullptr) return name_;
  return parent_->path() + "/" + name_;
}

Vec2 Node::world_position() const {
  Vec2 at = position;
  for (const Node* n = parent_; n != nullptr; n = n->parent_) at = at + n->position;
  return at;
}

float Node::fade_alpha() const {
  if (!clip.playing || !clip.fade) return 1;
  // A fade never outlasts its clip: 5 seconds on a clip of 2 takes 2, and at time 0.5 gives 0.25.
  const float over = clip.fade_seconds > 0 ? std::min(clip.fade_seconds, clip.length) : clip.length;
  if (over <= 0) return 1;
  return std::clamp(clip.time / over, 0.0F, 1.0F);
}

// Destroyed nodes changed the revision when they were marked.
void Node::remove_destroyed_children() {
  // Erasing a child frees its whole branch, so pointers into it are invalid from here on.
  std::erase_if(children_, [](const std::unique_ptr<Node>& c) { return c->destroyed_; });
  for (auto& c : children_) c->remove_destroyed_children();
}

}  // namespace wq::engine
