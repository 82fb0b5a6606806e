#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace wq::engine {

// A pause (a dragged window, a debugger) must not jump timers by minutes.
inline constexpr float kMaxFrameSeconds = 0.25F;

// Runs one scene at a time, frame by frame.
//
// A frame: the scene's start call if it has not had it, the controllers'
// per-frame routines in their order, the clips, the queued service events,
// then the deferred destroys and a requested scene load.
class Engine {
 public:
  using SceneFactory = std::function<std::unique_ptr<Scene>(int index)>;

  Engine(Log& log, Random& random, EventQueue& events) : log_(log), random_(random), events_(events) {}

  void set_scene_factory(SceneFactory factory) { factory_ = std::move(factory); }
  // Replaces the scene at once; only for the first scene of a run.
  bool open(int index);
  // Takes effect at the end of the current frame.
  void load_scene(int index) { pending_scene_ = index; }

  void frame(float seconds);
  // The start call that a new scene gets before its first frame.
  void ensure_started();

  Scene* scene() { return scene_.get(); }
  const Scene* scene() const { return scene_.get(); }
  float frame_seconds() const { return frame_seconds_; }
  std::uint64_t frame_count() const { return frames_; }
  int random_int(std::string_view stream, int n) { return random_.random_int(stream, n); }
  Random& random() { return random_; }
  Log& log() { return log_; }
  EventQueue& events() { return events_; }

  // A finger at a point of the 1280 x 720 view (origin top left, y down).
  // Returns the node that took the press, if any.
  Node* press_at(Vec2 view_point);

  // How long a button has to have been in sight before a pointer going down
  // on it presses it, so that a quick tap never picks what the tap before it
  // brought into view.
  static constexpr double kSeenSeconds = 0.25;
  // The window drew the view at `now` (seconds, on the clock of its pointer
  // times): a button in it that the last drawing lacked (the camera arrived,
  // it was shown, a fade bringing it in began) counts as seen from now.
  void view_drawn(double now);

  // A pointer going down and coming up, as in a window: the press acts on
  // release, on the node it went down on, when it is still the one under the
  // pointer. `repeat` marks the later clicks of a double click (or a quick
  // second tap): those never press what the click before them brought up, so
  // a double click opens a card once and leaves it open. `at` is when the
  // pointer went down, on the clock view_drawn is told; with it, a button
  // drawn less than kSeenSeconds before, or not drawn yet, is not pressed.
  // Returns the node held, which a release on it would press, if any.
  Node* pointer_down(Vec2 view_point, bool repeat = false, std::optional<double> at = std::nullopt);
  // The node pressed, if any.
  Node* pointer_up(Vec2 view_point);

  // Set when a scene could not be built (a handler name that no one has).
  const std::string& error() const { return error_; }

 private:
  Log& log_;
  Random& random_;
  EventQueue& events_;
  SceneFactory factory_;
  std::unique_ptr<Scene> scene_;
  std::optional<int> pending_scene_;
  float frame_seconds_ = 0;
  std::uint64_t frames_ = 0;
  std::string error_;

  struct Held {
    const Node* root = nullptr;
    std::uint64_t serial = 0;
  };
  std::optional<Held> held_;
  // The last serial of each tree when the latest press acted.
  std::uint64_t canvas_serial_at_press_ = 0;
  std::uint64_t overlay_serial_at_press_ = 0;

  // A button the last drawing showed, told from a later node at its address by
  // its tree and serial, and since when it has been in sight.
  struct Seen {
    const Node* node = nullptr;
    const Node* root = nullptr;
    std::uint64_t serial = 0;
    double since = 0;
  };
  std::optional<double> seen_since(const Node& node) const;
  // The buttons of the latest drawing, by node address; those of the one
  // before hand their times on, and its room is used again.
  std::vector<Seen> seen_;
  std::vector<Seen> drawn_before_;
};

}  // namespace wq::engine
