#pragma once

#include <string>
#include <string_view>

#include "engine/controller.h"
#include "engine/node.h"
#include "game/context.h"

namespace wq::story::chapter1 {

// A window over a panel and the panel's own next button: while the window shows, the panel under it
// takes no taps.
struct ToggleWiring {
  engine::Node* window = nullptr;
  engine::Node* next = nullptr;
};

// Registers "<word>_true" (window shown, next disabled) and "<word>_false" (window hidden, next enabled).
class PanelToggle : public engine::Controller {
 public:
  PanelToggle(const game::Context& context, std::string name, std::string_view word, ToggleWiring wiring);

  void show();
  void hide();
  const ToggleWiring& wiring() const { return wiring_; }

 private:
  void set(bool shown);
  ToggleWiring wiring_;
};

// The end screen over the last story panel.
class Ch1_Exit final : public PanelToggle {
 public:
  Ch1_Exit(const game::Context& context, ToggleWiring wiring)
      : PanelToggle(context, "Ch1_Exit", "Exit", wiring) {}
};

// The reward overlay over the panel of the dungeon boss's fall.
class Ch1_Reward final : public PanelToggle {
 public:
  Ch1_Reward(const game::Context& context, ToggleWiring wiring)
      : PanelToggle(context, "Ch1_Reward", "Reward", wiring) {}
};

}  // namespace wq::story::chapter1
