#pragma once

#include <optional>

#include "engine/controller.h"
#include "engine/node.h"
#include "game/context.h"

namespace wq::ads {

// What the scene hands the house-ad screen: its skip button, the link to the game's web page, and the
// skip button's label.
struct Action9Wiring {
  engine::Node* skip = nullptr;
  engine::Node* ads = nullptr;
  engine::Node* text_skip = nullptr;
};

// The house-ad screen, shown when no ad can be: its skip unlocks after a 5 s countdown. The screen's clip
// starts the countdown ("Action9.Ads_start"); the link button calls "Action9.Button_ads".
class Action9 final : public engine::Controller {
 public:
  Action9(const game::Context& context, Action9Wiring wiring);

  void start() override;
  // Counts down and writes the skip label when the count it shows has changed.
  void update() override;

  void Ads_start();
  void Button_ads();

  float timer_float = 0;
  int timer_int = 0;

 private:
  void show_count(int count);

  game::Context context_;
  Action9Wiring wiring_;
  // The count the label shows; 0 for the free skip.
  std::optional<int> shown_;
};

}  // namespace wq::ads
