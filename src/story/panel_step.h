#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "state/load.h"
#include "ui/text.h"

namespace wq::story {

inline constexpr int kNone = -1;

// One line of a story panel: who speaks, by role code, and what, in the four languages at once, so no
// language can have another count or speaker.
struct Line {
  char speaker;
  ui::Text text;
};

// The label a role code shows.
struct Speaker {
  char code;
  ui::Text label;
};

// A story panel as data. Its steps are its lines plus the event step, if any; the step after the last
// hands over.
struct Panel {
  std::span<const Line> lines;
  // The step that shows another screen instead of a line, and that screen's routine.
  int event_step = kNone;
  std::string_view event;
  // The routine the hand-over calls; empty for an offer end, which turns on the panel's last offer button.
  std::string_view successor;
  // Written to the book's checkpoint field on every call of the panel.
  int checkpoint = kNone;
  // Which of the scene's offer-button rows the panel drives at its first step and at its end.
  int offer = kNone;

  int steps() const { return static_cast<int>(lines.size()) + (event_step == kNone ? 0 : 1); }
};

// Where the camera stands for panel N: first + N * step; the clips are the prefix with N behind it.
struct PanelGrid {
  engine::Vec2 first;
  engine::Vec2 step;
  std::string_view clip_prefix;
};

// All that is fixed of one story: its panels, the role labels, the grid, and the record field that its
// checkpoints go to (none for a story without checkpoints).
struct PanelBook {
  std::span<const Panel> panels;
  std::span<const Speaker> speakers;
  PanelGrid grid;
  state::Tracked<int32_t> state::Load::*checkpoint = nullptr;
};

// What the scene supplies, indexed by panel number; entries it lacks are left alone.
struct PanelScreens {
  std::vector<engine::Node*> name;
  std::vector<engine::Node*> dialog;
  std::vector<engine::Node*> fade;
  // Rows of buttons for the panels with an offer end, indexed by Panel::offer.
  std::vector<std::vector<engine::Node*>> offers;
};

// The one dialogue step of every story panel, for any controller that tells a story: one call is one tap.
// It calls other screens by their routine's name on the owning controller.
class PanelStep {
 public:
  PanelStep(engine::Scene& scene, state::Load& load, std::string_view owner, PanelBook book,
            PanelScreens screens);

  // One step of panel n: a line, its event, or its hand-over.
  void step(int n);

  // For a panel with a step of its own: moves the camera, makes n's labels current and gives the
  // language's choice; false for a code that is none of the four, and then nothing else may change.
  bool enter(int n);
  // Shows a line on the current labels.
  void show(const Line& line);
  // Plays panel n's clip on its fade object.
  void play(int n);
  // Calls a routine of the owning controller by name.
  void call(std::string_view routine);

  const PanelBook& book() const { return book_; }
  PanelScreens& screens() { return screens_; }
  engine::Vec2 position(int n) const;
  const std::string& clip(int n) const { return clips_[static_cast<std::size_t>(n)]; }

  // The line counter shared by the story's panels: the next step of the panel being read.
  int next = 0;
  // The label pair of the panel being shown.
  engine::Node* nameCharacter = nullptr;
  engine::Node* textDialog = nullptr;

 private:
  void offer_start(const Panel& panel);
  void offer_end(int n, const Panel& panel);
  std::vector<engine::Node*>* offer_row(const Panel& panel);

  engine::Scene& scene_;
  state::Load& load_;
  std::string owner_;
  PanelBook book_;
  PanelScreens screens_;
  std::vector<std::string> clips_;
  std::vector<std::string> show_clips_;
};

// The entry at n, or null past the end: the scene may supply fewer than the story needs.
engine::Node* entry(const std::vector<engine::Node*>& nodes, int n);

}  // namespace wq::story
