#pragma once

#include <string>

#include "ads/action9.h"
#include "ads/award.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "hub/wiring.h"

namespace wq::scenes {

// Picture names of the house-ad screen and of the gift chooser's marks (house_ad_sprites.cpp).
struct HouseAdSprites {
  std::string page;    // the screen behind everything
  std::string poster;  // the game's own advertisement, which links to its web page
  std::string skip;
  std::string mark;  // around the chosen gift
};
HouseAdSprites house_ad_sprites();

struct HouseAdScreen {
  engine::Node* screen = nullptr;  // also the fade object its clip plays on
  ads::Action9Wiring wiring;
};

// The house-ad screen at (-4000, -9000): the advertisement, which opens the game's web page, and the skip
// button, which grants the town's pending reward ("Game.RewardAdRus"). Its clip starts the countdown.
HouseAdScreen build_house_ad_screen(engine::Scene& scene);

// The gift chooser's marks on the town's gift choice screen; the take button also goes back to the map.
ads::AwardWiring build_gift_chooser(engine::Scene& scene, engine::Node& gift_choice, const hub::Wiring& town);

}  // namespace wq::scenes
