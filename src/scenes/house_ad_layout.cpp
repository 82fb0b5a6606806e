/*
 * Lays out the house-ad screen and adds selection marks to an existing gift choice screen. Both
 * builders bind their buttons and return wiring that points at the nodes.
 */
#include "scenes/house_ad_layout.h"

#include "scenes/hub_layout.h"
#include "scenes/layout_parts.h"

namespace wq::scenes {
namespace {

using engine::Node;

constexpr engine::Vec2 kAt{-4000, -9000};
constexpr float kFade = 0.25F;

}  // namespace

HouseAdScreen build_house_ad_screen(engine::Scene& scene) {
  const HouseAdSprites sprites = house_ad_sprites();
  Node& screen = add_screen(scene, "action9", kAt, sprites.page);
  Node& poster = add_button(screen, "Button_ads", {0, 50}, {960, 540}, sprites.poster);
  scene.bind(poster, "Action9.Button_ads");
  Node& skip = add_button(screen, "RewardAdRus", {270, -290}, {420, 72}, sprites.skip);
  scene.bind(skip, "Game.RewardAdRus");
  add_caption(skip, 26);
  scene.add_clip({"Action9", kFade, true, {{0, "Action9.Ads_start"}}});
  // The skip button fills two of the three places, with the poster between them.
  return {&screen, {&skip, &poster, &skip}};
}

ads::AwardWiring build_gift_chooser(engine::Scene& scene, Node& gift_choice, const hub::Wiring& town) {
  const HouseAdSprites sprites = house_ad_sprites();
  ads::AwardWiring w;
  for (std::size_t i = 0; i < 3; ++i) {
    Node* option = gift_choice.find("Reward" + std::to_string(i));
    // Stored even when the lookup found nothing, so a missing option leaves a null button and gets
    // no mark.
    w.btn_reward[i] = option;
    if (option == nullptr) continue;
    // The mark reaches 8 past the option on each side: 200 by 200 becomes 216 by 216.
    Node& mark = add(*option, "mark", {0, 0}, {option->size.x + 16, option->size.y + 16});
    mark.set_picture(sprites.mark);
    w.obj_reward[i] = &mark;
  }
  if (Node* take = gift_choice.find("Exit"); take != nullptr) {
    scene.bind(*take, "Game.Map0");
    // Button and image are the same node, so a change made through one shows on the other.
    w.btn_exit[0] = take;
    w.img_exit[0] = take;
  }
  w.spr_button = town.sprite_button;
  return w;
}

}  // namespace wq::scenes
