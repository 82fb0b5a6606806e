#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "engine/controller.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace wq::engine {

class Log;

// One scene: a canvas of nodes in world space, an overlay that follows the
// camera (run-time cards), the controllers in their per-frame order, the
// handlers they registered by name, and the clips its panels play.
class Scene {
 public:
  explicit Scene(int index);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  int index() const { return index_; }
  Node& canvas() { return canvas_; }
  const Node& canvas() const { return canvas_; }
  Node& overlay() { return overlay_; }
  const Node& overlay() const { return overlay_; }
  bool in_overlay(const Node& node) const;

  Vec2 camera;

  // Controllers run their per-frame routine in the order they were added.
  template <class T, class... Args>
  T& add_controller(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    controllers_.push_back(std::move(owned));
    return ref;
  }
  const std::vector<std::unique_ptr<Controller>>& controllers() const { return controllers_; }
  template <class T>
  T* controller() const {
    for (const auto& c : controllers_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  // Handlers are known as "Controller.Handler".
  void add_handler(const Controller& owner, std::string_view handler, std::function<void()> run);
  bool has_handler(std::string_view qualified) const;
  bool call_handler(std::string_view qualified);
  std::vector<std::string> handler_names() const;

  // Scene data: a button press or a clip event calling a handler by name.
  void bind(Node& button, std::string qualified_handler);
  void add_clip(Clip clip);
  const Clip* clip(std::string_view name) const;
  // Names bound or used by clips that no controller registered.
  std::vector<std::string> unknown_handlers() const;

  // Plays a clip on a node; an event at time 0 fires within this call. The nodes its tracks move are
  // its own until it ends or another clip takes them over: their position and tint are the clip's.
  void play(Node& node, std::string_view clip_name);
  // Gone at the end of the frame; neither visible nor pressable from now on.
  void destroy(Node& node);
  // Runs a press on a button: bound handlers first, then listeners.
  bool press(Node& node);

  // Visible nodes in drawing order, the canvas then the overlay; rebuilt
  // only after the tree changed. Invalidated by the next tree change.
  const std::vector<const Node*>& drawing_order() const;
  // Nodes whose clip is playing, in the order the clips started.
  const std::vector<Node*>& running_clips() const { return running_clips_; }
  // Counts the end-of-frame passes that freed nodes, so a pointer kept across
  // frames can tell it may be stale.
  std::uint64_t removals() const { return removals_; }

  // Frame steps, called by the engine.
  bool started() const { return started_; }
  void start();
  void update();
  void advance_clips(float seconds);
  void apply_destroys();

 private:
  void advance_clip(Node& node, float seconds);
  void fire_due_events(Node& node);
  // What a clip's tracks move is held from its start and put back where it rests at its end; a clip
  // without tracks holds nothing, and a frame without clips does none of this.
  void hold_poses(Node& player, const Clip& clip);
  void apply_poses(const Node& player);
  void rest_poses(const Node* player);
  void rest_node(const Node& node);
  void hold(const Node& player, Node& node, std::size_t track, bool moves);
  void rest_destroyed_poses();

  // A node a playing clip moves, or one on it that fades along, and where it rests.
  struct Posed {
    const Node* player;
    Node* node;
    std::size_t track;
    bool moves;  // the track's own node; those on it follow it
    Vec2 position;
    Color tint;
  };
  static void put_back(const Posed& p);

  struct DrawingOrder {
    std::vector<const Node*> nodes;
    std::uint64_t canvas_revision = 0;
    std::uint64_t overlay_revision = 0;
    bool built = false;
  };

  int index_;
  Node canvas_{"canvas"};
  Node overlay_{"overlay"};
  std::vector<std::unique_ptr<Controller>> controllers_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::vector<std::string> bound_names_;
  std::map<std::string, Clip, std::less<>> clips_;
  std::vector<Node*> running_clips_;
  std::vector<Posed> posed_;
  mutable DrawingOrder drawing_order_;
  std::uint64_t removals_ = 0;
  bool started_ = false;
  bool pending_destroys_ = false;
};

}  // namespace wq::engine
