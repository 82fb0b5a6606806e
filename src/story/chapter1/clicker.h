#pragma once

#include <optional>
#include <string>

#include "engine/controller.h"
#include "engine/node.h"
#include "game/context.h"

namespace wq::story::chapter1 {

// At least this many taps in one window win the fight.
inline constexpr int kTapsToWin = 20;

// What the scene hands the tap game: the tap button, the continue button shown once the window has
// closed (its own button), the label that counts and then tells the outcome, the node whose clip opens
// and closes the window, and the bar that empties over the window as that clip plays.
struct ClickerWiring {
  engine::Node* button_click = nullptr;
  engine::Node* skip = nullptr;
  engine::Node* text_click = nullptr;
  engine::Node* window = nullptr;
  engine::Node* timer = nullptr;
};

// When a tap window opens and closes, on the clock of the clip that does both.
struct TapWindow {
  float opens = 0;
  float closes = 0;
};

// The stone golem's tap fight. The scene opens and closes the window ("Ch1_Clicker.Clicker_start",
// "Ch1_Clicker.Clicker_end"); the chapter reads the outcome once and clears it.
class Ch1_Clicker final : public engine::Controller {
 public:
  Ch1_Clicker(const game::Context& context, ClickerWiring wiring);

  void start() override;
  // The label, in the current language, when what it shows has changed.
  void update() override;

  void Clicker();
  void Clicker_start();
  void Clicker_end();
  void Clicker_restart();

  int click() const { return click_; }
  bool game_click() const { return game_click_; }
  bool result_click() const { return result_click_; }
  // The outcome of the last window; false from then on until another window is won.
  bool take_result();

 private:
  void set_tap_enabled(bool enabled);
  void set_skip_shown(bool shown);
  // The share of the window still to run, by the window node's clip.
  void show_time_left();
  void hide_timer();

  game::Context context_;
  ClickerWiring wiring_;
  int click_ = 0;
  bool game_click_ = false;
  bool result_click_ = false;
  // None when no clip opened the window.
  std::optional<TapWindow> window_;

  // What the label shows, so that an unchanged frame formats nothing.
  struct Shown {
    std::string lang;
    bool game_click = false;
    int click = 0;
    bool result_click = false;
    bool valid = false;
  } shown_;
};

}  // namespace wq::story::chapter1
