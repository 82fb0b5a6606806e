#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/scene.h"
#include "hub/wiring.h"
#include "scenes/inventory_layout.h"

namespace wq::scenes {

// Picture names of the town's screens (hub_layout_sprites.cpp).
struct HubSprites {
  hub::Wiring pictures;  // only the picture lists are filled
  std::string map;
  std::array<std::string, 6> locations;
  std::string system_screen;
  std::string panel;
  std::string dialogue;
  std::string place_button;
  std::string button;  // buttons with a label
  std::string back;
  std::string board;
  std::string settings;
  std::string site;
  std::string page;
  std::string marker;
  std::string bar;
  std::string level_shield;
  std::string market;
  std::string reset;
  std::string backdrop;
  std::string close;
  std::string coins;
  std::string scroll;
  std::array<std::string, 2> dungeons;
};
HubSprites hub_sprites();

// The town's screens that other rooms add their own scene data to.
struct HubScreens {
  hub::Wiring wiring;
  engine::Node* map = nullptr;
  // The two dungeon entry screens at (2000, 0) and (2000, -1000): the town's picture, level and bars are on
  // them; their back buttons ("Map0") may be replaced by the dungeons' own: hide them, never destroy them,
  // since the town writes their captions.
  std::array<engine::Node*, 2> dungeons{};
  std::array<engine::Node*, 2> dungeon_back{};
  // The status screen (the inventory's), with the town's market and reset buttons, bars and way back.
  engine::Node* status = nullptr;
  // The gift choice (Action5), for the gift chooser. The house-ad screen (Action9) is its own.
  engine::Node* gift_choice = nullptr;
};

// Builds the town's screens on the canvas around the inventory's status screen, and its clips.
HubScreens build_hub_screens(engine::Scene& scene, const InventoryScreen& inventory);

// Shared by the parts of the layout.
// Captions on the light button pictures are drawn in ink.
inline constexpr engine::Color kInk{27, 29, 38, 255};
// A caption part in ink, for a button the town writes the caption of.
void add_caption(engine::Node& button, int font_size = 24);
engine::Node& add_screen(engine::Scene& scene, std::string name, engine::Vec2 at, const std::string& picture);
// Back to the town map, in the screen's top right corner; `first`, when given, is a handler run before.
engine::Node& add_back_button(engine::Scene& scene, engine::Node& screen, const HubSprites& sprites,
                              HubScreens& out, std::string_view first = {});
// An ad button: it names its reward ("money", "stats", "reward") in the record, then the dispatcher reads it.
void bind_ad_button(engine::Scene& scene, engine::Node& button, std::string_view reward);
// Health, mana and experience, one under the other from `at`.
void add_bars(engine::Node& screen, engine::Vec2 at, engine::Node*& health, engine::Node*& mana,
              engine::Node*& exp, engine::Vec2 size = {360, 18});

// The parts of the layout, by screen (hub_layout_*.cpp).
void build_town_screens(engine::Scene& scene, const HubSprites& sprites, HubScreens& out);
void build_system_screens(engine::Scene& scene, const HubSprites& sprites, HubScreens& out);
void build_status_parts(engine::Scene& scene, const HubSprites& sprites, const InventoryScreen& inventory,
                        HubScreens& out);

}  // namespace wq::scenes
