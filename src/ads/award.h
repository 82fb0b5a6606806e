#pragma once

#include <array>
#include <string>

#include "engine/controller.h"
#include "engine/node.h"
#include "game/context.h"

namespace wq::inventory {
class Bag;
}

namespace wq::ads {

// What the scene hands the gift chooser on the gift choice screen: the inventory that takes the gift,
// the selection marks and buttons of the coins [0], scroll [1] and chest [2] choices, the take button
// and its image, and the button looks ([1] enabled).
struct AwardWiring {
  inventory::Bag* script = nullptr;
  std::array<engine::Node*, 3> obj_reward{};
  std::array<engine::Node*, 3> btn_reward{};
  std::array<engine::Node*, 1> btn_exit{};
  std::array<engine::Node*, 1> img_exit{};
  std::array<std::string, 2> spr_button;
};

// The gift chooser: the player picks coins, an experience scroll or a chest, and the take button hands
// the gift to the inventory. It binds its buttons itself ("Award.Reward0" .. "Award.Reward2",
// "Award.Exit"); the scene binds the take button to the way back.
class Award final : public engine::Controller {
 public:
  Award(const game::Context& context, AwardWiring wiring);

  void start() override;

  // The coins, scroll or chest choice.
  void Reward(int choice);
  // Grants the choice, or the coins into a full bag, and starts over at the coins.
  void Exit();

  // "money", "exp" or "equip".
  std::string loot = "money";

 private:
  void choose(int choice);

  game::Context context_;
  AwardWiring wiring_;
};

}  // namespace wq::ads
