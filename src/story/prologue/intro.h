#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/chains.h"
#include "ads/cooldown.h"
#include "engine/controller.h"
#include "game/context.h"
#include "story/panel_step.h"
#include "story/prologue/screens.h"
#include "story/prologue/wiring.h"

namespace wq::prologue {

inline constexpr int kPanels = 77;
inline constexpr int kPages = 64;
inline constexpr int kEvents = 11;
inline constexpr int kLastPanel = 76;

// Scene 1's controller: the story panels with their checkpoints, the picture pages, the event panels,
// the maps, the settings and notices, the way into the fight, and the hand-over to the main scene.
//
// Every routine is a scene handler under its own name: "Intro.Intro0" to "Intro.Intro76",
// "Intro.Insert0" to "Intro.Insert63", "Intro.Event0" to "Intro.Event10", "Intro.Map0", "Intro.Action0",
// "Intro.Fight", "Intro.Lang_eng", "Intro.Setting_back", "Intro.ShowAd" and the rest; the ad chain's reload
// members are "Intro.AdLoadInt_default" to "Intro.AdLoadInt_10".
class Intro final : public engine::Controller {
 public:
  Intro(const game::Context& context, IntroWiring wiring);

  // Starts the ad network, then resumes at the panel of the saved checkpoint or shows the language screen.
  void start() override;
  // Saves, counts down the ad buttons' cool-down, then reloads the ad used last once its time is up.
  void update() override;

  void Lang();
  void BackGame();
  void StartGame();
  void Develop();
  // One step of story panel n.
  void Intro_step(int n);
  void Insert(int page);
  void Event(int n);
  void Map(int map);
  void Action(int n);
  void Fight();
  void Lang_set(std::string_view code);
  void Setting(std::string_view code);
  void Setting_back();
  void OpenSite();
  void OpenPage();
  // The revival and reward-offer buttons: an ad if one can show, then the reward and the way back.
  void ShowAd();
  void RewardAd();

  int next() const { return step_.next; }
  void set_next(int next) { step_.next = next; }
  const IntroWiring& wiring() const { return wiring_; }
  const ads::Cooldown& cooldown() const { return cooldown_; }
  ads::Cooldown& cooldown() { return cooldown_; }
  // The ad chain: its reload state `ad_money` ("load" or "destroy"), the tier shown last `block_int` ("none"
  // when none could show) and its reload timer.
  const ads::Chain& chain() const { return chains_.chain(ads::ChainId::prologue); }
  ads::Chain& chain() { return chains_.chain(ads::ChainId::prologue); }

 private:
  void fit_arrays();
  void register_handlers();
  // The panel that resumes checkpoint t; the language screen or nothing where there is none.
  void resume(int checkpoint);
  void show_picture(engine::Node* fade, std::string_view clip, engine::Vec2 camera);
  const LabelledScreen* labelled(std::string_view routine) const;
  bool show(const LabelledScreen& screen);
  void play(engine::Node* fade, std::string_view clip);
  void cooldown_block();

  game::Context context_;
  state::Load& load_;
  IntroWiring wiring_;
  story::PanelStep step_;
  ads::Chains chains_;
  ads::Cooldown cooldown_;
  ads::CooldownShown cooldown_shown_;
  // The map shown last, which the settings' back button returns to.
  std::optional<int> shown_map_;
};

}  // namespace wq::prologue
