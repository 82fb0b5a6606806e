#include "engine/view_changes.h"

#include <bit>
#include <functional>
#include <string_view>

#include "engine/view.h"

namespace wq::engine {
namespace {

// Mixing as in a 64-bit FNV-style combine, strong enough that two views told
// apart by one field never collide in practice.
class Digest {
 public:
  void add(std::uint64_t v) {
    h_ ^= v + 0x9e3779b97f4a7c15ULL + (h_ << 6) + (h_ >> 2);
    h_ *= 0x100000001b3ULL;
  }
  void add(float v) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
  void add(Vec2 v) {
    add(v.x);
    add(v.y);
  }
  void add(Color c) {
    add((std::uint64_t{c.r} << 24) | (std::uint64_t{c.g} << 16) | (std::uint64_t{c.b} << 8) | c.a);
  }
  void add(std::string_view s) {
    add(static_cast<std::uint64_t>(s.size()));
    add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(s)));
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

void add_node(Digest& d, const Scene& scene, const Node& node) {
  d.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&node)));
  const ViewRect box = view_rect(scene, node);
  d.add(Vec2{box.x, box.y});
  d.add(node.size);
  d.add(node.tint);
  d.add(node.fade_alpha());
  if (node.picture) d.add(std::string_view(*node.picture));
  if (node.text) {
    d.add(std::string_view(node.text->text));
    d.add(static_cast<std::uint64_t>(node.text->font_size));
    d.add(node.text->color);
    d.add(static_cast<std::uint64_t>(node.text->align) * 4 + static_cast<std::uint64_t>(node.text->valign));
  }
  if (node.button) d.add(static_cast<std::uint64_t>(node.button->interactable() ? 1 : 2));
  if (node.bar) {
    d.add(node.bar->value());
    d.add(node.bar->max());
  }
  if (node.input) d.add(std::string_view(node.input->text));
}

}  // namespace

std::uint64_t view_fingerprint(const Scene& scene) {
  Digest d;
  d.add(static_cast<std::uint64_t>(scene.index()));
  d.add(scene.camera);
  for (const Node* node : scene.drawing_order()) {
    // A node out of view draws nothing, wherever it is or whatever it holds.
    if (may_show(scene, *node)) add_node(d, scene, *node);
  }
  // A fading panel fades what is on it, even when its own centre is out of view.
  for (const Node* node : scene.running_clips()) {
    d.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node)));
    d.add(node->fade_alpha());
  }
  return d.value();
}

bool ViewChanges::update(const Scene& scene) {
  const std::uint64_t now = view_fingerprint(scene);
  if (seen_ && now == last_) return false;
  seen_ = true;
  last_ = now;
  ++count_;
  return true;
}

}  // namespace wq::engine
