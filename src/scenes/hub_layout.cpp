/*
 * Assembles the town's screens and holds the helpers their builders share. The picture lists are
 * first copied into the wiring; then the town, system and status builders create nodes and store
 * pointers to them in the same wiring, and the clips are added at the end. Back buttons collect in
 * wiring.back_buttons in that build order, so reordering the builders reorders that list.
 */
#include "scenes/hub_layout.h"

#include "scenes/bar_marks.h"
#include "scenes/hub_clips.h"
#include "scenes/layout_parts.h"

namespace wq::scenes {

using engine::Node;
using engine::Vec2;

Node& add_screen(engine::Scene& scene, std::string name, Vec2 at, const std::string& picture) {
  Node& screen = add(scene.canvas(), std::move(name), at, {engine::kViewWidth, engine::kViewHeight});
  screen.set_picture(picture);
  return screen;
}

void add_caption(Node& button, int font_size) {
  button.set_font_size(font_size);
  button.set_text_colour(kInk);
}

Node& add_back_button(engine::Scene& scene, Node& screen, const HubSprites& sprites, HubScreens& out,
                      std::string_view first) {
  Node& back = add_button(screen, "Map0", {565, 315}, {130, 60}, sprites.back);
  if (!first.empty()) scene.bind(back, std::string(first));
  scene.bind(back, "Game.Map0");
  add_caption(back);
  out.wiring.back_buttons.push_back(&back);

  return back;
}

void bind_ad_button(engine::Scene& scene, Node& button, std::string_view reward) {
  scene.bind(button, "Game.AdType_" + std::string(reward));
  scene.bind(button, "Game.Handler_watchad");
}

// Each bar sits its own height plus 8 below the one before: from y 328 with height 14, the bars
// stand at 328, 306 and 284.
void add_bars(Node& screen, Vec2 at, Node*& health, Node*& mana, Node*& exp, Vec2 size) {
  constexpr const char* kNames[] = {"health_bar", "mana_bar", "exp_bar"};
  constexpr BarKind kKinds[] = {BarKind::health, BarKind::mana, BarKind::exp};
  // Addresses of the caller's pointers, so the loop fills the caller's own wiring slots.
  Node** out[] = {&health, &mana, &exp};
  for (int i = 0; i < 3; ++i) {
    Node& bar = add(screen, kNames[i], {at.x, at.y - (size.y + 8) * static_cast<float>(i)}, size);
    mark_bar(bar, kKinds[i]);
    *out[i] = &bar;
  }
}

// The inventory screen must be built first: build_status_parts dereferences its
// canvas_inventory[0] to hang the town's parts on it.
HubScreens build_hub_screens(engine::Scene& scene, const InventoryScreen& inventory) {
  const HubSprites sprites = hub_sprites();
  HubScreens out;
  hub::Wiring& w = out.wiring;
  w.varo = sprites.pictures.varo;
  w.varo1 = sprites.pictures.varo1;
  w.teo = sprites.pictures.teo;
  w.sprite_button = sprites.pictures.sprite_button;
  w.sprite_reward = sprites.pictures.sprite_reward;
  w.sprite_event = sprites.pictures.sprite_event;
  build_town_screens(scene, sprites, out);
  build_system_screens(scene, sprites, out);
  build_status_parts(scene, sprites, inventory, out);
  for (engine::Clip& clip : hub_clips()) scene.add_clip(std::move(clip));
  return out;
}

}  // namespace wq::scenes
