#include "engine/scene.h"

#include <algorithm>

namespace wq::engine {

Scene::Scene(int index) : index_(index) {}

// Controllers may hold nodes; they go before the node tree does.
Scene::~Scene() { controllers_.clear(); }

bool Scene::in_overlay(const Node& node) const {
  const Node* root = &node;
  while (root->parent() != nullptr) root = root->parent();
  return root == &overlay_;
}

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
  if (std::find(running_clips_.begin(), running_clips_.end(), &node) == running_clips_.end())
    running_clips_.push_back(&node);
  node.clip_log.emplace_back(clip_name);
  node.clip = ClipState{};
  node.clip.name = std::string(clip_name);
  node.clip.playing = true;
  if (const Clip* c = clip(clip_name)) {
    node.clip.length = c->length;
    node.clip.fade = c->fade;
    node.clip.fade_seconds = c->fade_seconds;
  }
  fire_due_events(node);
}

void Scene::fire_due_events(Node& node) {
  // Look the clip up again after each event: a handler may start another one.
  while (node.clip.playing) {
    const Clip* c = clip(node.clip.name);
    if (c == nullptr || node.clip.next_event >= c->events.size()) break;
    const ClipEvent& event = c->events[node.clip.next_event];
    if (event.time > node.clip.time) break;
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
  const auto handlers = node.button->handlers;
  std::vector<std::function<void()>> listeners;
  for (const auto& l : node.button->listeners) listeners.push_back(l.run);
  for (const auto& h : handlers) call_handler(h);
  for (const auto& run : listeners) run();
  return true;
}

void Scene::start() {
  started_ = true;
  for (std::size_t i = 0; i < controllers_.size(); ++i) controllers_[i]->start();
}

void Scene::update() {
  for (std::size_t i = 0; i < controllers_.size(); ++i) {
    if (controllers_[i]->active) controllers_[i]->update();
  }
}

void Scene::advance_clip(Node& node, float seconds) {
  if (!node.clip.playing || node.destroyed()) return;
  node.clip.time += seconds;
  fire_due_events(node);
  if (node.clip.playing && node.clip.time >= node.clip.length) {
    node.clip.time = node.clip.length;
    node.clip.playing = false;
  }
}

void Scene::advance_clips(float seconds) {
  if (running_clips_.empty()) return;
  // Index loop: an event may start clips, which then advance this frame too.
  for (std::size_t i = 0; i < running_clips_.size(); ++i) advance_clip(*running_clips_[i], seconds);
  std::erase_if(running_clips_, [](const Node* n) { return !n->clip.playing; });
}

namespace {

bool in_destroyed_branch(const Node& node) {
  for (const Node* n = &node; n != nullptr; n = n->parent()) {
    if (n->destroyed()) return true;
  }
  return false;
}

void collect(const Node& node, std::vector<const Node*>& out) {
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
  canvas_.remove_destroyed_children();
  overlay_.remove_destroyed_children();
  ++removals_;
}

const std::vector<const Node*>& Scene::drawing_order() const {
  DrawingOrder& order = drawing_order_;
  const std::uint64_t canvas = canvas_.tree_revision();
  const std::uint64_t overlay = overlay_.tree_revision();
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
