#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/node.h"

namespace wq::inventory {
class Bag;
}

namespace wq::hub {

class ChapterOne;

using Nodes1 = std::array<engine::Node*, 1>;
using Nodes2 = std::array<engine::Node*, 2>;
using Nodes3 = std::array<engine::Node*, 3>;
using Nodes4 = std::array<engine::Node*, 4>;
using Nodes5 = std::array<engine::Node*, 5>;
using Nodes6 = std::array<engine::Node*, 6>;

// What the scene hands the town's controller: its labels, buttons, pictures, panels and fade objects,
// each array as long as the entries the town uses. An entry left empty is skipped.
struct Wiring {
  // The inventory, whose bag count the gates read; chapter one, which the gate enters (a stand-in that
  // logs when the scene has none).
  inventory::Bag* script = nullptr;
  ChapterOne* ch1 = nullptr;

  // --- Map and locations ---
  Nodes1 character_map{};
  Nodes5 text_map0{};
  Nodes2 object_map0{};
  // Locations 0 to 5; 5 is the gate's refusal before the key is used.
  Nodes6 nameLocation{};
  Nodes6 dialogLocation{};
  Nodes2 character_location0{};  // [0] the hero, [1] the sister
  Nodes1 object_location0{};     // the sister's part of the home screen
  Nodes1 character_location1{};
  Nodes1 character_location2{};
  Nodes1 character_location3{};
  Nodes1 character_location4{};
  Nodes1 character_location5{};
  Nodes1 character_action7{};
  Nodes1 character_action8{};
  Nodes2 text_action7{};  // [0] enter, [1] refuse
  Nodes2 text_action8{};
  Nodes1 character_dung0{};
  Nodes1 character_dung1{};

  // --- Fade objects, one per screen; the numbered screens by their number (6 is unused) ---
  Nodes1 fade_map{};
  Nodes6 fade_location{};
  std::array<engine::Node*, 10> fade_action{};
  Nodes2 fade_dung{};

  // --- System board ---
  Nodes4 object_action1{};  // [0] list, [1] a further panel, [2] task card, [3] level-reward card
  Nodes2 canvas_action1{};
  Nodes2 button_action1{};
  Nodes2 button_action1_reward{};
  Nodes2 button_action1_close{};
  Nodes4 text_action1{};  // [0] title, [2] task line, [3] gift line
  Nodes3 text_obj2_action1{};
  Nodes3 text_obj3_action1{};

  // --- Notices and gates ---
  Nodes2 text_action0{};
  Nodes4 image_action0{};  // the language buttons, "rus", "eng", "portu", "spa"
  Nodes4 text_action2{};
  Nodes2 button_action2{};  // [0] enter, [1] back
  Nodes2 text_action3{};
  Nodes4 text_action4{};
  Nodes2 object_action4{};  // [0] accept, [1] reject or close
  std::array<engine::Node*, 6> text_action5{};
  std::array<engine::Node*, 6> object_action5{};  // [0], [1] coins, [3] scroll, [5] chest
  Nodes1 image_action5{};

  // --- Status screen, market, reset ---
  Nodes5 text_stats{};  // strength, agility, intellect, stamina, free points
  Nodes3 text_info{};   // hero's name, coins caption, shop button
  Nodes3 text_shop{};   // the shop's tabs
  std::array<engine::Node*, 10> text_merch{};
  Nodes3 text_reset{};
  Nodes1 object_market{};
  Nodes2 object_reset{};  // [0] the panel, [1] its watch-ads button
  Nodes1 button_market{};
  Nodes3 button_chapter1{};
  Nodes3 text_chapter1{};

  // --- Per-frame: level labels, bars, the gift icon ---
  Nodes3 text_lvl{};
  Nodes2 sliderH_dung{};
  Nodes2 sliderM_dung{};
  Nodes2 sliderE_dung{};
  Nodes1 sliderH_inventory{};
  Nodes1 sliderM_inventory{};
  Nodes1 sliderE_inventory{};
  Nodes1 object_event{};

  // --- Captions of the town's own buttons, written at scene start and on a change of language ---
  std::vector<engine::Node*> back_buttons;  // back to the map
  engine::Node* market_button = nullptr;
  engine::Node* reset_button = nullptr;

  // --- Pictures by name ---
  std::array<std::string, 3> varo;   // first outfit: [0] listening, [1] speaking, [2] entering a dungeon
  std::array<std::string, 3> varo1;  // the same in the black suit
  std::array<std::string, 2> teo;    // the sister: [0] listening, [1] speaking
  std::array<std::string, 2> sprite_button;  // [0] inactive, [1] active
  std::array<std::string, 4> sprite_reward;  // icon frame, coins, goblin chest, chitin chest
  std::array<std::string, 3> sprite_event;   // the gift icon by time left: most, middle, least
};

}  // namespace wq::hub
