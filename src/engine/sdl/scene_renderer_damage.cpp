// What the renderer drew last, and drawing again only where that changed.

#include <algorithm>

#include "engine/sdl/scene_renderer.h"

namespace wq::engine::sdl {
namespace {

bool same_node(const DrawnNode& a, const DrawnNode& b) {
  return a.node == b.node && a.root == b.root && a.serial == b.serial;
}

bool same_look(const DrawnNode& a, const DrawnNode& b) {
  return a.revision == b.revision && a.box == b.box && a.fade == b.fade && a.pressed == b.pressed;
}

bool words_only(const DrawnNode& was, const DrawnNode& now) {
  return now.revision - now.words_revision == was.revision - was.words_revision && now.box == was.box &&
         now.fade == was.fade && now.pressed == was.pressed;
}

float output_scale(SDL_Renderer* renderer) {
  float sx = 1;
  float sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  return std::max(sx, sy);
}

}  // namespace

void SceneRenderer::forget() {
  recorded_ = false;
  layers_.valid = false;
  layers_.composited = false;
}

void SceneRenderer::draw(const Scene& scene) {
  budget_.begin_frame();
  record(scene, nullptr);
  paint_whole();
  remember(scene);
}

void SceneRenderer::remember(const Scene& scene) {
  recorded_ = true;
  recorded_scene_ = &scene;
  recorded_index_ = scene.index();
  recorded_camera_ = scene.camera;
  recorded_scale_ = output_scale(renderer_);
}

bool SceneRenderer::draw_changes(const Scene& scene, Repaint repaint) {
  budget_.begin_frame();
  if (draw_fade(scene)) {
    // What the target holds is no longer what the list says was drawn node by node.
    recorded_ = false;
    return true;
  }
  if (end_fade(scene)) {
    remember(scene);
    return true;
  }
  if (!recorded_ || &scene != recorded_scene_ || scene.index() != recorded_index_ ||
      scene.camera != recorded_camera_ || output_scale(renderer_) != recorded_scale_) {
    draw(scene);
    return true;
  }
  damage_.clear();
  record(scene, &damage_);
  take_in_scaled();
  if (damage_.empty()) return false;
  if (damage_.whole() || repaint == Repaint::whole) {
    paint_whole();
    return true;
  }
  for (const PixelBox& box : damage_.boxes()) paint(box);
  return true;
}

SceneRenderer::Revisions SceneRenderer::revisions(const Scene& scene) const {
  bool fading = false;
  for (const Node* node : scene.running_clips()) fading = fading || node->clip.fade;
  return {scene.canvas().tree_revision(), scene.overlay().tree_revision(), scene.canvas().drawn_revision(),
          scene.overlay().drawn_revision(), fading};
}

// Where the node is, and how faded, from the panel it is on.
SceneRenderer::Drawn SceneRenderer::place(const Scene& scene, const Node& node, const Up& above,
                                          std::size_t at) const {
  const Vec2 world_at = above.world + node.position;
  const Node* root = above.node == nullptr ? &node : up_.front().node;
  // The overlay's root sits on the camera, so its nodes follow the view.
  const Vec2 world = root == &scene.overlay() ? world_at : world_at - scene.camera;
  const Vec2 centre{world.x + kViewWidth / 2, kViewHeight / 2 - world.y};
  // A panel fading in takes everything on it along, and so does a button held down.
  Drawn drawn{&node,
              root,
              node.serial(),
              node.revision(),
              world_at,
              {centre.x - node.size.x / 2, centre.y - node.size.y / 2, node.size.x, node.size.y},
              above.fade * node.fade_alpha(),
              {},
              false,
              at + 1,
              above.pressed || (node.pressed() && node.button && node.button->interactable()),
              node.words_revision(),
              {}};
  return drawn;
}

// A node drawn differently: where it was and where it is now are drawn again.
void SceneRenderer::changed(Drawn& drawn, const Drawn* was, Damage* damage) {
  if (was != nullptr && same_look(*was, drawn)) {
    drawn.bounds = was->bounds;
    drawn.scaled = was->scaled;
    return;
  }
  measure(drawn);
  if (damage == nullptr) return;
  // Only its words changed: under and around them it is drawn as it was.
  if (was != nullptr && words_only(*was, drawn)) {
    damage->add(was->text_bounds);
    damage->add(drawn.text_bounds);
    return;
  }
  if (was != nullptr) damage->add(was->bounds);
  damage->add(drawn.bounds);
}

void SceneRenderer::record(const Scene& scene, Damage* damage) {
  const Revisions now = revisions(scene);
  const Revisions& last = recorded_revisions_;
  if (damage != nullptr && !now.fading && !last.fading && now.canvas_tree == last.canvas_tree &&
      now.overlay_tree == last.overlay_tree) {
    update(scene, *damage);
    recorded_revisions_ = now;
    return;
  }
  recorded_revisions_ = now;
  now_.clear();
  up_.clear();
  by_node_.clear();
  matched_.assign(drawn_.size(), 0);
  std::ptrdiff_t last_match = -1;
  const auto& order = scene.drawing_order();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Node& node = *order[i];
    // The drawing order runs depth first, so the panels a node is on are the ones still open above it.
    while (!up_.empty() && up_.back().node != node.parent()) {
      now_[up_.back().at].branch_end = i;
      up_.pop_back();
    }
    const Up above = up_.empty() ? Up{nullptr, {}, 1, 0} : up_.back();
    Drawn drawn = place(scene, node, above, i);
    up_.push_back({&node, drawn.world, drawn.fade, i, false, drawn.pressed});
    changed(drawn, damage != nullptr ? match(drawn, i, last_match) : nullptr, damage);
    now_.push_back(drawn);
  }
  for (const Up& open : up_) now_[open.at].branch_end = order.size();
  if (damage != nullptr) {
    for (std::size_t j = 0; j < drawn_.size(); ++j) {
      if (matched_[j] == 0) damage->add(drawn_[j].bounds);
    }
  }
  std::swap(drawn_, now_);
}

void SceneRenderer::update(const Scene& scene, Damage& damage) {
  up_.clear();
  const Revisions& last = recorded_revisions_;
  for (std::size_t i = 0; i < drawn_.size();) {
    Drawn& was = drawn_[i];
    const Node& node = *was.node;
    while (!up_.empty() && up_.back().node != node.parent()) up_.pop_back();
    const Up above = up_.empty() ? Up{nullptr, {}, 1, 0} : up_.back();
    const std::uint64_t seen = was.root == &scene.overlay() ? last.overlay : last.canvas;
    // Nothing on this branch changed, nor where it hangs: all of it is drawn as it was.
    if (!above.moved && node.branch_revision() <= seen) {
      i = was.branch_end;
      continue;
    }
    Drawn drawn = place(scene, node, above, i);
    drawn.branch_end = was.branch_end;
    const bool moved = drawn.world != was.world || drawn.fade != was.fade || drawn.pressed != was.pressed;
    up_.push_back({&node, drawn.world, drawn.fade, i, moved, drawn.pressed});
    changed(drawn, &was, &damage);
    was = drawn;
    ++i;
  }
}

// The same node in the last list, when it comes after the last one matched: a node that went
// before one it was drawn after is drawn again, with what it overlaps.
const SceneRenderer::Drawn* SceneRenderer::match(const Drawn& now, std::size_t at, std::ptrdiff_t& last) {
  auto take = [&](std::size_t j) -> const Drawn* {
    if (static_cast<std::ptrdiff_t>(j) <= last || !same_node(drawn_[j], now)) return nullptr;
    matched_[j] = 1;
    last = static_cast<std::ptrdiff_t>(j);
    return &drawn_[j];
  };
  // Unless the tree changed, each node is where it was.
  if (at < drawn_.size() && same_node(drawn_[at], now)) return take(at);
  if (by_node_.empty()) {
    for (std::size_t j = 0; j < drawn_.size(); ++j) by_node_.emplace_back(drawn_[j].node, j);
    std::sort(by_node_.begin(), by_node_.end());
  }
  const auto it = std::lower_bound(by_node_.begin(), by_node_.end(), std::pair{now.node, std::size_t{0}});
  if (it == by_node_.end() || it->first != now.node) return nullptr;
  return take(it->second);
}

void SceneRenderer::measure(Drawn& drawn) {
  const Node& node = *drawn.node;
  const ViewRect& box = drawn.box;
  const Look look = look_of(node, drawn.fade, drawn.pressed);
  drawn.bounds = {};
  drawn.text_bounds = {};
  drawn.scaled = false;
  if (look.alpha <= 0 || !may_show(box)) return;
  float sx = 1;
  float sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  // Texts are drawn at their layout size, so any scale resamples them.
  const bool resampled = sx != 1 || sy != 1;
  if (shows_box(box) && (node.picture || node.bar || node.input)) {
    drawn.bounds = covering(box);
    if (node.picture && !node.picture->empty()) {
      // As the renderer turns the picture's box into pixels.
      const Picture* picture = pictures_.get(*node.picture, box.w, box.h);
      drawn.scaled = picture == nullptr ? resampled
                                        : static_cast<int>(picture->part_w * sx) != picture->px_w ||
                                              static_cast<int>(picture->part_h * sy) != picture->px_h;
      // Alone, a picture draws only where its texture goes.
      if (picture != nullptr && !node.bar && !node.input) {
        const SDL_FRect r = picture->placed(box.x, box.y, box.w, box.h);
        drawn.bounds = covering({r.x, r.y, r.w, r.h});
      }
    }
  }
  if (node.text) {
    if (const auto placed = place_text(text_key(node, look, box), box, text_place(node))) {
      ViewRect r{placed->dst.x, placed->dst.y, placed->dst.w, placed->dst.h};
      // A text cut off at its box draws nothing past it.
      if (placed->text->overflows) {
        const float x0 = std::max(r.x, box.x);
        const float y0 = std::max(r.y, box.y);
        r = {x0, y0, std::min(r.x + r.w, box.x + box.w) - x0, std::min(r.y + r.h, box.y + box.h) - y0};
      }
      drawn.text_bounds = covering(r);
      drawn.bounds = joined(drawn.bounds, drawn.text_bounds);
      drawn.scaled = drawn.scaled || resampled;
    }
  }
}

// SDL resamples a part of a picture drawn again from that part alone, which differs from the same
// part of it drawn whole by a pixel here and there: a damage box cutting into one takes all of it.
void SceneRenderer::take_in_scaled() {
  for (bool grew = true; grew && !damage_.whole();) {
    grew = false;
    for (const Drawn& d : drawn_) {
      if (!d.scaled) continue;
      const PixelBox seen = in_view(d.bounds);
      if (seen.empty()) continue;
      for (const PixelBox& box : damage_.boxes()) {
        if (box.meets(seen) && !contains(box, seen)) {
          grew = true;
          break;
        }
      }
      if (grew) {
        damage_.add(seen);
        break;
      }
    }
  }
}

void SceneRenderer::paint_whole() {
  clear();
  fill({0, 0, kViewWidth, kViewHeight}, kBackground);
  for (const Drawn& d : drawn_) {
    if (!d.bounds.empty()) draw_node(*d.node, d.box, d.fade, d.pressed);
  }
}

void SceneRenderer::paint(const PixelBox& box) {
  base_clip_ = SDL_Rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
  unclip();
  fill({static_cast<float>(box.x0), static_cast<float>(box.y0), static_cast<float>(box.x1 - box.x0),
        static_cast<float>(box.y1 - box.y0)},
       kBackground);
  for (const Drawn& d : drawn_) {
    if (d.bounds.meets(box)) draw_node(*d.node, d.box, d.fade, d.pressed);
  }
  base_clip_.reset();
  unclip();
}

}  // namespace wq::engine::sdl
