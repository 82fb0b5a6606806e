/*
 * Registers scene 1's clips: half-second fades for its screens, and the fight's own timed clips.
 * Events in the fight clips call Fight routines by name at set seconds, and that chains the
 * stages: Fight0 calls enemy 0's routines, enemy 0's win clip ends by calling enemy 1's, and enemy
 * 1's win clip ends by calling the close button's.
 */
#include <string>

#include "scenes/fight_clips.h"
#include "scenes/prologue_layout.h"
#include "story/prologue/intro.h"

namespace wq::scenes {
namespace {

constexpr float kFadeSeconds = 0.5F;

void fade(engine::Scene& scene, std::string name, std::vector<engine::ClipEvent> events = {}) {
  scene.add_clip({std::move(name), kFadeSeconds, true, std::move(events), 0});
}

void numbered_fades(engine::Scene& scene, std::string_view prefix, int count) {
  for (int n = 0; n < count; ++n) fade(scene, std::string(prefix) + std::to_string(n));
}

// The fight's clips play on its animation node without a fade; their events drive the fight, their
// tracks move the enemy, the hero's blade and his bars.
void fight_clips(engine::Scene& scene) {
  fade(scene, "Fight0",
       {{0, "Fight.Dung_enter"},
        {0, "Fight.Enemy1_false"},
        {0, "Fight.Enemy1_passive"},
        {0, "Fight.Enemy0_false"},
        {0, "Fight.Enemy0_active"},
        {0.5F, "Fight.Enemy0_true"}});
  for (int n = 0; n < 2; ++n) {
    const std::string e = "Fight.Enemy" + std::to_string(n);
    const std::string clip = "Enemy" + std::to_string(n);
    // The node name built here, such as "Enemy0_start", is spelled the same way in build_fight, so
    // a rename has to change both.
    const auto tracks = [enemy = clip + "_start"](std::string_view kind, float length) {
      return fight_tracks(prologue_motions(), kind, enemy, length);
    };
    // The _event call falls halfway, at 0.4 s; at 0.8 s two events share the clip's last moment,
    // with _true listed ahead of _end.
    scene.add_clip({clip + "_atk2",
                    0.8F,
                    false,
                    {{0, e + "_false"}, {0.4F, e + "_event"}, {0.8F, e + "_true"}, {0.8F, e + "_end"}},
                    0,
                    tracks("_atk2", 0.8F)});
    scene.add_clip({clip + "_dmg0", 0.4F, false, {}, 0, tracks("_dmg0", 0.4F)});
    scene.add_clip(
        {clip + "_dmg1", 1.0F, false, {{0, e + "_false"}, {1.0F, e + "_true"}}, 0, tracks("_dmg1", 1.0F)});
    std::vector<engine::ClipEvent> win = {{0, e + "_false"}, {1.0F, e + "_passive"}};
    if (n == 0) {
      win.push_back({1.0F, "Fight.Enemy1_active"});
      win.push_back({1.0F, "Fight.Enemy1_true"});
    } else {
      win.push_back({1.0F, "Fight.Close_active"});
      win.push_back({1.0F, "Fight.Close_true"});
    }
    scene.add_clip({clip + "_win", 1.0F, false, std::move(win), 0, tracks("_win", 1.0F)});
  }
}

}  // namespace

void add_prologue_clips(engine::Scene& scene) {
  // Panels, pages and events are counted by the same constants as in the screen builders, so a
  // screen added there gets its fade here.
  numbered_fades(scene, "Intro", prologue::kPanels);
  for (const char* show : {"Intro73_show", "Intro74_show", "Intro75_show"}) fade(scene, show);
  numbered_fades(scene, "Insert", prologue::kPages);
  numbered_fades(scene, "Event", prologue::kEvents);
  numbered_fades(scene, "Map", 2);
  numbered_fades(scene, "Action", 5);
  fight_clips(scene);
}

}  // namespace wq::scenes
