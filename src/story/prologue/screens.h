#pragma once

#include <span>
#include <string_view>

#include "engine/geometry.h"
#include "story/panel_step.h"
#include "story/prologue/wiring.h"
#include "ui/text.h"

namespace wq::prologue {

// One label of a screen and its text.
struct Label {
  int index;
  ui::Text text;
};

// A screen that writes its labels in the chosen language when shown: it moves the camera, writes the
// labels (a code that is none of the four stops there) and plays its clip, named like its routine.
struct LabelledScreen {
  std::string_view routine;
  engine::Vec2 camera;
  Nodes IntroWiring::*fades;
  int fade;
  Nodes IntroWiring::*labels;
  std::span<const Label> texts;
};

// The maps, the choice panels, the hidden quest and the notices (screen_lines.cpp).
std::span<const LabelledScreen> labelled_screens();
// The role labels of the story's speakers.
std::span<const story::Speaker> speakers();
// The 77 story panels (panels_table.cpp).
std::span<const story::Panel> panels();
// The lines of panels 0 to 41 and of panels 42 to 76 (prologue_lines*.cpp).
std::span<const std::span<const story::Line>> early_lines();
std::span<const std::span<const story::Line>> late_lines();

// Texts that belong to one routine each.
extern const ui::Text kSettingsTitle;
extern const ui::Text kFinishCaption;
// The reward offer's accept label once the ad's cool-down is over.
extern const ui::Text kAcceptReady;
// The reward offer's accept button is also its label [2].
inline constexpr int kAcceptLabel = 2;
// The checkpoint whose ad pays coins, and whose return after the ad is the coins notice.
inline constexpr int kRewardCheckpoint = 9;
// Where the coins notice leads on.
inline constexpr int kAfterRewardPanel = 74;
// The status window's numbers of coins go to this label.
inline constexpr int kCoinsLabel = 6;

}  // namespace wq::prologue
