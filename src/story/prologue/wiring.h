#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace wq::prologue {

using Nodes = std::vector<engine::Node*>;

// What scene 1 hands `Intro`: its screens' objects, labels and buttons under the controller's own field
// names, each array indexed as the screens are numbered.
struct IntroWiring {
  Nodes nameIntro;
  Nodes dialogIntro;
  Nodes fade_intro;
  Nodes fade_fight;
  Nodes fade_event;
  Nodes fade_map;
  Nodes fade_action;
  Nodes move_insert;
  Nodes character_map0;
  Nodes character_map1;
  std::vector<std::string> varo;
  Nodes imagebutton_setting;
  std::vector<std::string> spritebutton_setting;
  Nodes button_intro73;
  Nodes button_intro74;
  Nodes button_intro75;
  Nodes button_event1;
  Nodes button_action1;
  Nodes text_event0;
  Nodes text_event1;
  Nodes text_event3;
  Nodes text_event4;
  Nodes text_event5;
  Nodes text_event9;
  Nodes text_map0;
  Nodes text_map1;
  Nodes text_action0;
  Nodes text_action1;
  Nodes text_action2;
  Nodes text_action3;
  Nodes text_action4;
  Nodes text_fight0;
};

// What scene 1 hands `Fight`.
struct FightWiring {
  // [0] plays every clip of the fight.
  Nodes anim;
  Nodes slider_enemy;
  Nodes sliderH_character;
  Nodes sliderM_character;
  Nodes sliderE_character;
  Nodes image_atk;
  Nodes image_dmg;
  Nodes object_enemy;
  Nodes object_close;
  // [0] miss, [1] hit, [2] critical hit.
  std::vector<std::string> sprite_atk;
  // [0] dodged, [1] landed.
  std::vector<std::string> sprite_dmg;
};

}  // namespace wq::prologue
