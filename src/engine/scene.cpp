/*
 * Runs one scene's handlers, clips and node removal. Buttons and clip events hold handler names,
 * looked up only when they fire, so they may be bound before the handlers are registered. Playing
 * a clip records the rest position and tint of each node its tracks reach; every later pose is
 * worked out from that record, and the record is put back when the clip ends or is replaced.
 * Destroyed nodes stay in the tree until apply_destroys, which first drops the scene's own
 * pointers to them.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cmath>

namespace wq::engine {
namespace {

bool in_destroyed_branch(const Node& node) {
  for (const Node* n = &node; n != nullptr; n = n->parent()) {
    if (n->destroyed()) return true;
  }
  return false;
}

}  // namespace

Scene::Scene(int index) : index_(index) {}

// Controllers may hold nodes; they go before the node tree does.
Scene::~Scene() { controllers_.clear(); }

bool Scene::in_overlay(const Node& node) const {
  const Node* root = &node;
  while (root->parent() != nullptr) root = root->parent();
  return root == &overlay_;
}

// Registering the same qualified name again replaces the earlier routine.
void Scene::add_handler(const Controller& owner, std::string_view handler, std::function<void()> run) {
  handlers_.insert_or_assign(owner.name() + "." + std::string(handler), std::move(run));
}

bool Scene::has_handler(std::string_view qualified) const {
  return handlers_.find(qualified) != handlers_.end();
}

bool Scene::call_handler(std::string_view qualified) {
  auto it = handlers_.find(qualified);
  if (it == handlers_.end()) return false;
  auto run = it->second;  // the handler may register others meanwhile
  run();
  return true;
}

std::vector<std::string> Scene::handler_names() const {
  std::vector<std::string> names;
  for (const auto& [name, run] : handlers_) names.push_back(name);
  return names;
}

void Scene::bind(Node& button, std::string qualified_handler) {
  if (!button.button) button.button.emplace();
  bound_names_.push_back(qualified_handler);
  button.button->handlers.push_back(std::move(qualified_handler));
}

void Scene::add_clip(Clip clip) {
  // fire_due_events stops at the first event that is not yet due, so events must be in time order;
  // those with equal times keep the order they were given in.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  for (const auto& e : clip.events) bound_names_.push_back(e.handler);
  std::string name = clip.name;
  clips_.insert_or_assign(std::move(name), std::move(clip));
}

const Clip* Scene::clip(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

// Useful only once the controllers have registered their handlers, since bind and add_clip accept
// any name unchecked. A name bound several times is listed once.
std::vector<std::string> Scene::unknown_handlers() const {
  std::vector<std::string> unknown;
  for (const auto& name : bound_names_) {
    if (!has_handler(name) && std::find(unknown.begin(), unknown.end(), name) == unknown.end()) {
      unknown.push_back(name);
    }
  }
  return unknown;
}

void Scene::play(Node& node, std::string_view clip_name) {
  // A node is listed once however often it is played, so one frame does not advance its clip
  // twice.
  if (std::find(running_clips_.begin(), running_clips_.end(), &node) == running_clips_.end())
    running_clips_.push_back(&node);
  // What the clip it replaces moved is back where it rests before the new one takes hold of it.
  rest_poses(&node);
  node.clip_log.emplace_back(clip_name);
  node.clip = ClipState{};
  node.clip.name = std::string(clip_name);
  node.clip.playing = true;
  if (const Clip* c = clip(clip_name)) {
    node.clip.length = c->length;
    node.clip.fade = c->fade;
    node.clip.fade_seconds = c->fade_seconds;
    if (!c->tracks.empty()) hold_poses(node, *c);
  }
  // Events at time 0 go before the first pose, because a handler may start another clip on this
  // node; apply_poses then looks up whichever clip is current.
  fire_due_events(node);
  apply_poses(node);
}

// Track targets are paths from the player's parent, so a clip can move the player's siblings; a
// player without a parent is its own base. Targets that are not found are skipped.
void Scene::hold_poses(Node& player, const Clip& clip) {
  Node* base = player.parent() != nullptr ? player.parent() : &player;
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    if (Node* target = base->find_path(clip.tracks[i].target)) hold(player, *target, i, true);
  }
}

// What is on a moving node moves with it; it only fades along, unless a track of the clip moves it.
void Scene::hold(const Node& player, Node& node, std::size_t track, bool moves) {
  const bool held = std::any_of(posed_.begin(), posed_.end(),
                                [&](const Posed& p) { return p.node == &node && p.player == &player; });
  // Keeps a child's own track from being overridden when its parent's track comes later in the
  // clip. In the other order, the child's track replaces the entry that only faded it along.
  if (held && !moves) return;
  // Must come before position and tint are read below, or a pose from the middle of a clip would
  // be recorded as the rest pose.
  rest_node(node);
  posed_.push_back({&player, &node, track, moves, node.position, node.tint});
  for (const auto& child : node.children()) hold(player, *child, track, false);
}

void Scene::apply_poses(const Node& player) {
  if (posed_.empty()) return;
  const Clip* c = player.clip.playing ? clip(player.clip.name) : nullptr;
  if (c == nullptr) {
    rest_poses(&player);
    return;
  }
  for (const Posed& p : posed_) {
    // The clip is looked up by name each time and may have been replaced by one with fewer tracks,
    // so the stored index is checked.
    if (p.player != &player || p.track >= c->tracks.size()) continue;
    const KeyPose pose = pose_at(c->tracks[p.track].poses, player.clip.time);
    if (p.moves) p.node->set_position(p.position + pose.offset);
    Color tint = p.tint;
    // Scales the resting alpha, not the current one, so fades do not build up from frame to frame:
    // a rest alpha of 200 at pose alpha 0.5 gives 100 each time.
    tint.a = static_cast<std::uint8_t>(
        std::lround(static_cast<float>(p.tint.a) * std::clamp(pose.alpha, 0.0F, 1.0F)));
    p.node->set_tint(tint);
  }
}

void Scene::put_back(const Posed& p) {
  // A node that only fades along was never repositioned by the clip, so its position is left
  // alone.
  if (p.moves) p.node->set_position(p.position);
  p.node->set_tint(p.tint);
}

void Scene::rest_poses(const Node* player) {
  std::erase_if(posed_, [player](const Posed& p) {
    if (p.player != player) return false;
    put_back(p);
    return true;
  });
}

// A node is moved by one clip at a time: the one that takes it over finds it where it rests.
void Scene::rest_node(const Node& node) {
  std::erase_if(posed_, [&node](const Posed& p) {
    if (p.node != &node) return false;
    put_back(p);
    return true;
  });
}

void Scene::fire_due_events(Node& node) {
  // Look the clip up again after each event: a handler may start another one.
  while (node.clip.playing) {
    const Clip* c = clip(node.clip.name);
    if (c == nullptr || node.clip.next_event >= c->events.size()) break;
    const ClipEvent& event = c->events[node.clip.next_event];
    if (event.time > node.clip.time) break;
    // Stepped before the call, since a handler that plays a clip on this node resets its state;
    // stepping afterwards would skip an event of the new clip.
    ++node.clip.next_event;
    const std::string handler = event.handler;
    call_handler(handler);
  }
}

void Scene::destroy(Node& node) {
  node.mark_destroyed();
  pending_destroys_ = true;
}

bool Scene::press(Node& node) {
  if (!node.visible() || !node.button || !node.button->interactable()) return false;
  // Handlers and listeners are both copied before anything runs, so a handler may change the
  // button's lists; such changes count from the next press.
  const auto handlers = node.button->handlers;
  std::vector<std::function<void()>> listeners;
  for (const auto& l : node.button->listeners) listeners.push_back(l.run);
  for (const auto& h : handlers) call_handler(h);
  for (const auto& run : listeners) run();
  return true;
}

void Scene::start() {
  started_ = true;
  // By index, because a controller may add others while starting, which can move the vector's
  // storage; those added are started too.
  for (std::size_t i = 0; i < controllers_.size(); ++i) controllers_[i]->start();
}

void Scene::update() {
  for (std::size_t i = 0; i < controllers_.size(); ++i) {
    if (controllers_[i]->active) controllers_[i]->update();
  }
}

void Scene::advance_clip(Node& node, float seconds) {
  if (node.destroyed()) return;
  if (node.clip.playing) {
    node.clip.time += seconds;
    fire_due_events(node);
    // Tested after the events, so one placed at the very end still fires. A clip of length 1 at
    // time 0.75 stepped by 0.5 reaches 1.25, fires what is due, then stops at 1.
    if (node.clip.playing && node.clip.time >= node.clip.length) {
      node.clip.time = node.clip.length;
      node.clip.playing = false;
    }
  }
  // An ended clip leaves what it moved where it rests.
  apply_poses(node);
}

void Scene::advance_clips(float seconds) {
  if (running_clips_.empty()) return;
  // Index loop: an event may start clips, which then advance this frame too.
  for (std::size_t i = 0; i < running_clips_.size(); ++i) advance_clip(*running_clips_[i], seconds);
  // Ended clips are dropped only after the loop, so the indexes hold while events run.
  std::erase_if(running_clips_, [](const Node* n) { return !n->clip.playing; });
}

// A node that goes takes its clip's hold with it; what that clip moved and stays is put back.
void Scene::rest_destroyed_poses() {
  std::erase_if(posed_, [](const Posed& p) {
    const bool node_gone = in_destroyed_branch(*p.node);
    if (!node_gone && !in_destroyed_branch(*p.player)) return false;
    if (!node_gone) put_back(p);
    return true;
  });
}

namespace {

void collect(const Node& node, std::vector<const Node*>& out) {
  // An inactive or destroyed node hides its whole branch. A parent is listed before its children,
  // so they are drawn over it.
  if (!node.active() || node.destroyed()) return;
  out.push_back(&node);
  for (const auto& child : node.children()) collect(*child, out);
}

}  // namespace

void Scene::apply_destroys() {
  if (!pending_destroys_) return;
  pending_destroys_ = false;
  // The nodes go now: nothing may keep pointing at them.
  std::erase_if(running_clips_, [](const Node* n) { return in_destroyed_branch(*n); });
  // Must run before the nodes are freed: it walks up their parents and puts back surviving nodes.
  if (!posed_.empty()) rest_destroyed_poses();
  canvas_.remove_destroyed_children();
  overlay_.remove_destroyed_children();
  ++removals_;
}

const std::vector<const Node*>& Scene::drawing_order() const {
  DrawingOrder& order = drawing_order_;
  const std::uint64_t canvas = canvas_.tree_revision();
  const std::uint64_t overlay = overlay_.tree_revision();
  // The built flag forces the first build even if both revisions still equal the initial zeros.
  if (!order.built || order.canvas_revision != canvas || order.overlay_revision != overlay) {
    order.nodes.clear();
    collect(canvas_, order.nodes);
    collect(overlay_, order.nodes);
    order.canvas_revision = canvas;
    order.overlay_revision = overlay;
    order.built = true;
  }
  return order.nodes;
}

}  // namespace wq::engine
