#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/scene.h"
#include "story/chapter1/chapter1.h"
#include "story/chapter1/clicker.h"
#include "story/chapter1/toggles.h"

namespace wq::scenes {

// Picture names of chapter one's screens (chapter1_layout_sprites.cpp).
struct Chapter1Sprites {
  std::vector<std::string> pages;   // by page number
  std::vector<std::string> panels;  // by story panel number
  std::vector<std::string> events;  // by event panel number
  std::string dialog_box;
  std::string choice_button;
  std::string revive_button;
  std::string reset_button;
  std::string golem_core;
  std::string continue_button;
  std::string reward_window;
  std::string end_window;
  std::string window_button;
  // The controller's own lists: sprite_stats, sprite_button, sprite_empty, sprite_close, sprite_system,
  // sprite_loot.
  story::chapter1::Chapter1Wiring pictures;
};
Chapter1Sprites chapter1_sprites();

// Chapter one's screens on scene 2's canvas, and what its controllers and the town's drive.
struct Chapter1Screens {
  story::chapter1::Chapter1Wiring chapter;
  story::chapter1::ClickerWiring clicker;
  story::chapter1::ToggleWiring reward;
  story::chapter1::ToggleWiring exit;
  // The town's revival buttons on the three panels where the hero dies, with their labels.
  std::array<engine::Node*, 3> button_chapter1{};
  std::array<engine::Node*, 3> text_chapter1{};
};

// Builds every page, story panel and event panel at its grid place, the reward overlay and the end
// screen, binds their buttons and adds the chapter's clips. `inventory` receives the exit.
Chapter1Screens build_chapter1_screens(engine::Scene& scene, inventory::Bag* inventory);

// The clips of chapter one's screens (chapter1_clips_table.cpp).
void add_chapter1_clips(engine::Scene& scene);

}  // namespace wq::scenes
