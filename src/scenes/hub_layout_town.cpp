/*
 * Builds the screens of the town proper: the map, six locations, two dungeon prompts and two
 * dungeon entries. Each group has its own column on the canvas, with screens 1000 apart downwards,
 * and the map lies at the origin. The builders store node addresses in wiring slots by screen
 * number, so those numbers and the slot order must stay in step. Handlers are bound by name, and
 * several button nodes also serve as the labels the wiring keeps.
 */
#include <fmt/format.h>

#include "scenes/cue_marks.h"
#include "scenes/dialogue_layout.h"
#include "scenes/hub_layout.h"
#include "scenes/layout_parts.h"

namespace wq::scenes {
namespace {

using engine::Node;
using engine::Vec2;

constexpr Vec2 kPortraitSize{300, 420};

// The map's places, named as the player reads them, and what each calls.
struct Place {
  const char* name;
  const char* handler;
  Vec2 at;
};
// The order is the slot order of text_map0, so moving a row changes which button a caption written
// there reaches.
constexpr Place kPlaces[] = {
    {"Home", "Game.Location0", {-260, 150}},
    {"Park", "Game.Handler_portal0", {110, 210}},
    {"Construction", "Game.Handler_portal1", {400, 90}},
    {"Portal", "Game.Action2", {-140, -160}},
    {"City", "Game.Invent", {260, -200}},
};
constexpr Vec2 kPlaceSize{240, 80};

void build_map(engine::Scene& scene, const HubSprites& sprites, HubScreens& out) {
  hub::Wiring& w = out.wiring;
  Node& map = add_screen(scene, "map_screen", {0, 0}, sprites.map);
  out.map = &map;
  w.fade_map[0] = &map;
  w.character_map[0] = &add(map, "hero_portrait", {-520, 150}, {200, 280});
  w.text_lvl[0] = &add_label(map, "level", {-520, -20}, {160, 40}, 26);
  for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
    Node& place = add_button(map, kPlaces[i].name, kPlaces[i].at, kPlaceSize, sprites.place_button);
    place.set_font_size(26);
    scene.bind(place, kPlaces[i].handler);
    w.text_map0[i] = &place;
  }
  // [0] points at the gate once the key is used; [1] home, once the chapter is over.
  Node& to_gate = add(map, "marker_gate", {-140, -95}, {50, 50});
  // A marker's centre is 65 above its place's: half the button's height, 40, plus half the
  // marker's, 25. It therefore stands on the button's top edge, as 150 + 65 = 215 does here, and
  // must be moved along with the place.
  Node& to_home = add(map, "marker_home", {-260, 215}, {50, 50});
  for (Node* marker : {&to_gate, &to_home}) {
    marker->set_picture(sprites.marker);
    marker->set_active(false);
  }
  w.object_map0 = {&to_gate, &to_home};
  scene.bind(add_button(map, "Action1", {530, 300}, {180, 80}, sprites.board), "Game.Action1");
  scene.bind(add_button(map, "Action0", {530, -300}, {180, 80}, sprites.settings), "Game.Action0");
  Node& gift = add_button(map, "Action4", {560, 170}, {110, 110}, sprites.pictures.sprite_event[0]);
  scene.bind(gift, "Game.Action4");
  // Hidden at first; object_event[0] is the way to show it.
  gift.set_active(false);
  w.object_event[0] = &gift;
}

void build_locations(engine::Scene& scene, const HubSprites& sprites, HubScreens& out) {
  hub::Wiring& w = out.wiring;
  // Where each location's hero portrait goes. Location 0 has a slot for a second portrait and is
  // handled in its own branch, so its null entry is never dereferenced.
  hub::Nodes1* heroes[] = {nullptr,
                           &w.character_location1,
                           &w.character_location2,
                           &w.character_location3,
                           &w.character_location4,
                           &w.character_location5};
  for (int i = 0; i < 6; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // Location 3, for example, stands at (-2000, -3000).
    Node& screen = add_screen(scene, fmt::format("location{}", i), {-2000, -1000.0F * static_cast<float>(i)},
                              sprites.locations[index]);
    w.fade_location[index] = &screen;
    Node& hero = add(screen, "hero_portrait", {-400, 90}, kPortraitSize);
    if (i == 0) {
      w.character_location0[0] = &hero;
      // The sister's portrait hangs under a node of its own, which object_location0[0] holds, so
      // the whole part can be switched at once. At offset (0, 0) the portrait shares that node's
      // place.
      Node& sister_part = add(screen, "sister", {400, 90}, kPortraitSize);
      w.object_location0[0] = &sister_part;
      w.character_location0[1] = &add(sister_part, "sister_portrait", {0, 0}, kPortraitSize);
    } else {
      (*heroes[i])[0] = &hero;
    }
    // A tap anywhere on the dialogue goes on with the talk.
    Node& dialogue = add_button(screen, fmt::format("Location{}", i), kDialogue.box_at, kDialogue.box_size,
                                sprites.dialogue);
    scene.bind(dialogue, fmt::format("Game.Location{}", i));
    add_next_cue(dialogue, kDialogue.cue_at);
    const DialogueLabels labels = add_dialogue_labels(screen, "speaker", "line");
    w.nameLocation[index] = &labels.name;
    w.dialogLocation[index] = &labels.line;
    // Leaving ends the talk, so the next place starts from its first line.
    add_back_button(scene, screen, sprites, out, "Game.Leave_location");
  }
}

// Builds a prompt with one button to enter and one to go back to the map. `portrait` and `labels`
// refer to slots inside out.wiring, so they are filled in place. Number 7 takes the picture of
// location 1, and any other number that of location 2.
void build_prompt(engine::Scene& scene, const HubSprites& sprites, int n, hub::Nodes1& portrait,
                  hub::Nodes2& labels, HubScreens& out) {
  Node& screen = add_screen(scene, fmt::format("action{}", n), {-4000, -1000.0F * static_cast<float>(n)},
                            sprites.locations[static_cast<std::size_t>(n == 7 ? 1 : 2)]);
  out.wiring.fade_action[static_cast<std::size_t>(n)] = &screen;
  portrait[0] = &add(screen, "hero_portrait", {-400, 40}, kPortraitSize);
  Node& enter = add_button(screen, "Handler_dung", {250, 60}, {420, 80}, sprites.button);
  scene.bind(enter, "Game.Handler_dung");
  Node& refuse = add_button(screen, "Map0", {250, -60}, {420, 80}, sprites.button);
  scene.bind(refuse, "Game.Map0");
  for (Node* label : {&enter, &refuse}) {
    label->set_font_size(28);
  }
  // The buttons are their own labels: slot 0 enters, slot 1 refuses.
  labels = {&enter, &refuse};
}

void build_dungeons(engine::Scene& scene, const HubSprites& sprites, HubScreens& out) {
  hub::Wiring& w = out.wiring;
  // Pointers to the wiring's own slots, so the loop can fill two separately named members by
  // index.
  hub::Nodes1* pictures[] = {&w.character_dung0, &w.character_dung1};
  for (std::size_t i = 0; i < 2; ++i) {
    Node& screen = add_screen(scene, fmt::format("dungeon{}", i), {2000, -1000.0F * static_cast<float>(i)},
                              sprites.dungeons[i]);
    out.dungeons[i] = &screen;
    w.fade_dung[i] = &screen;
    (*pictures[i])[0] = &add(screen, "hero", {-450, -60}, kPortraitSize);
    // The level on the shield it has on the status screen.
    Node& level = add_label(screen, "level", {-580, 300}, {84, 94}, 26);
    level.set_picture(sprites.level_shield);
    // Slot 0 is the map's level label, so the dungeons take slots 1 and 2.
    w.text_lvl[i + 1] = &level;
    // With the default height of 18 the bars stand at y 322, 296 and 270.
    add_bars(screen, {-330, 322}, w.sliderH_dung[i], w.sliderM_dung[i], w.sliderE_dung[i]);
    // Kept here as well as in back_buttons, so that a dungeon can find and hide its own button.
    out.dungeon_back[i] = &add_back_button(scene, screen, sprites, out);
  }
}

}  // namespace

// The locations' back buttons come before the dungeons' in back_buttons; the map and the prompts
// add none.
void build_town_screens(engine::Scene& scene, const HubSprites& sprites, HubScreens& out) {
  build_map(scene, sprites, out);
  build_locations(scene, sprites, out);
  build_prompt(scene, sprites, 7, out.wiring.character_action7, out.wiring.text_action7, out);
  build_prompt(scene, sprites, 8, out.wiring.character_action8, out.wiring.text_action8, out);
  build_dungeons(scene, sprites, out);
}

}  // namespace wq::scenes
