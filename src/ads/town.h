#pragma once

#include <span>

#include "ads/cooldown.h"
#include "engine/controller.h"
#include "engine/node.h"

namespace wq::ads {

// What the town's advertising asks of the town: the screens a reward leads to, the panels it closes, the
// end of the gift offer, the cool-down the town's ad buttons share and chapter one's revival buttons.
class Town {
 public:
  // The controller the advertising's handlers register under ("Game.Handler_watchad").
  virtual const engine::Controller& controller() const = 0;
  // The lock on the market's ad button and the revival buttons; the town counts it down.
  virtual Cooldown& cooldown() = 0;
  // Chapter one's revival buttons, which show a coins ad.
  virtual std::span<engine::Node* const> revival_buttons() const = 0;

  virtual void close_market() = 0;
  virtual void close_reset() = 0;
  virtual void show_status() = 0;
  virtual void show_no_network() = 0;
  virtual void show_gift_choice() = 0;
  virtual void show_house_ad() = 0;
  // The running gift offer ends within two frames, and the wait for the next one begins.
  virtual void end_gift_offer() = 0;

 protected:
  ~Town() = default;
};

}  // namespace wq::ads
