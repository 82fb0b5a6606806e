#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene.h"
#include "story/prologue/wiring.h"

namespace wq::scenes {

// Picture names of scene 1 (prologue_sprites.cpp).
struct PrologueSprites {
  std::vector<std::string> panels;   // story panel N
  std::vector<std::string> pages;    // picture page N
  std::vector<std::string> events;   // event panel N
  std::vector<std::string> maps;     // [0] first map, [1] second map
  std::vector<std::string> notices;  // [0] settings, [1] to [4] the notices
  std::string language_screen;
  std::string fight_screen;
  std::string dialog_box;
  std::string choice_button;
  std::string map_point;
  std::string settings_button;
  std::string back_button;
  std::string site_button;
  std::string page_button;
  std::string next_button;
  // What the end of panels 73, 74 and 75 leads to: the reward, the status window, the fight.
  std::vector<std::string> offers;
  std::string revival_button;
  std::string close_button;
  std::vector<std::string> enemies;
  std::string hero_portrait;                 // `varo`[0]
  std::vector<std::string> language_button;  // [0] not chosen, [1] chosen
  std::vector<std::string> strike;           // [0] miss, [1] hit, [2] critical
  std::vector<std::string> enemy_strike;     // [0] dodged, [1] landed
};
PrologueSprites prologue_sprites();

// Where the one button of a picture page or a picture-only event panel leads.
struct PageButton {
  int last_page;  // pages up to this one open the next page; this one opens `target`
  std::string_view target;
};
// The pages in runs, in page order (prologue_layout_table.cpp).
std::span<const PageButton> page_runs();

// A button of an event panel: its routine, and the index of its label in the panel's label array.
struct ChoiceButton {
  std::string_view handler;
  engine::Vec2 at;
};
struct EventButtons {
  int event;
  std::span<const ChoiceButton> buttons;
};
std::span<const EventButtons> event_buttons();
// The picture-only event panels and the panel each one's button resumes.
struct EventTarget {
  int event;
  std::string_view target;
};
std::span<const EventTarget> picture_events();

// Builds every screen of scene 1 on the canvas and its clips, and says which nodes the controllers drive.
struct PrologueScreens {
  prologue::IntroWiring intro;
  prologue::FightWiring fight;
};
PrologueScreens build_prologue_screens(engine::Scene& scene);
void add_prologue_clips(engine::Scene& scene);

}  // namespace wq::scenes
