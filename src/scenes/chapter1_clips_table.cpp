/*
 * Registers the chapter's clips by name: plain half-second fades for pages and panels, and a few
 * clips whose timed marks call handlers on other objects.
 */
#include <string>

#include "scenes/chapter1_layout.h"

namespace wq::scenes {
namespace {

constexpr float kFadeSeconds = 0.5F;
// The tap window opens once the panel has faded in and stays open five seconds.
constexpr float kTapWindowOpens = 0.5F;
constexpr float kTapWindowCloses = 5.5F;

}  // namespace

void add_chapter1_clips(engine::Scene& scene) {
  const auto fade = [&](std::string name) { scene.add_clip({std::move(name), kFadeSeconds, true, {}}); };
  for (int n = 0; n < story::chapter1::kPages; ++n) fade("Insert" + std::to_string(n));
  for (int n = 0; n < 22; ++n) fade("Story" + std::to_string(n));
  for (int n = 0; n < story::chapter1::kEvents; ++n) {
    // Event7 gets its own clip below, with the marks of the tap window.
    if (n != 7) fade("Event" + std::to_string(n));
  }
  engine::Clip tap{
      "Event7",
      kTapWindowCloses,
      true,
      {{kTapWindowOpens, "Ch1_Clicker.Clicker_start"}, {kTapWindowCloses, "Ch1_Clicker.Clicker_end"}}};
  // The clip lasts 5.5 seconds, so the fade needs its own, shorter time.
  tap.fade_seconds = kFadeSeconds;
  scene.add_clip(std::move(tap));
  scene.add_clip({"Story13_reward", kFadeSeconds, true, {{0, "Ch1_Reward.Reward_true"}}});
  scene.add_clip({"Story21_exit", kFadeSeconds, true, {{0, "Ch1_Exit.Exit_true"}}});
}

}  // namespace wq::scenes
