/*
 * For each wave, adds the strike, struck, fall and win clips, whose timed events call the
 * controller's routines by name. Clip and routine names are assembled from the table's prefixes
 * and the wave number, and the clip's ending also selects its motion tracks. A strike hands over
 * to the wave's end routine; a win brings up the next enemy or, after the last wave, the reward.
 */
#include <fmt/format.h>

#include "scenes/dungeon_layout.h"
#include "scenes/fight_clips.h"

namespace wq::scenes {
namespace {

// Every clip of a fight lasts at most a second.
constexpr float kStrikeLength = 0.6F;
constexpr float kSecondBlowAt = 0.3F;
constexpr float kStruckLength = 0.4F;
constexpr float kFallLength = 1.0F;
constexpr float kWinLength = 0.8F;

}  // namespace

// No enemy button is live while a clip runs; the strike clips end in the wave end, the last falls in the
// reward screens.
void add_dungeon_clips(engine::Scene& scene, const dungeons::DungeonTable& table) {
  const auto call = [&table](std::string_view routine) {
    return fmt::format("{}.{}", table.controller, routine);
  };
  const auto toggle = [&call](int n, std::string_view what) {
    return call(fmt::format("Dung_enemy{}_{}", n, what));
  };
  const std::string reward(table.reward_prefix);
  for (int n = 0; n < dungeons::kWaves; ++n) {
    const std::string clip = fmt::format("{}{}", table.clip_prefix, n);
    const std::string enemy = fmt::format("{}{}_start", table.wave_prefix, n);
    // The kind is both the ending of the clip's name and the key into the motion table, so a new
    // ending needs entries there or its clip gets no tracks.
    const auto tracks = [&enemy](std::string_view kind, float length) {
      return fight_tracks(dungeon_motions(), kind, enemy, length);
    };
    const std::string end = call(fmt::format("{}{}_end", table.wave_prefix, n));
    for (const char* weapon : {"_atk1", "_atk2", "_atk3"}) {
      engine::Clip strike{clip + weapon, kStrikeLength, false, {{0, toggle(n, "false")}}};
      // A dagger strikes twice.
      if (std::string_view(weapon) == "_atk3")
        strike.events.push_back({kSecondBlowAt, call(fmt::format("{}{}_event", table.wave_prefix, n))});
      // The button's routine is listed ahead of the wave's end, both at 0.6 s. A dagger clip thus
      // carries four events, at 0, 0.3, 0.6 and 0.6.
      strike.events.push_back({kStrikeLength, toggle(n, "true")});
      strike.events.push_back({kStrikeLength, end});
      strike.tracks = tracks(weapon, kStrikeLength);
      scene.add_clip(std::move(strike));
    }
    // Motion only: this clip calls no routine and leaves the enemy's button as it is.
    scene.add_clip({clip + "_dmg0", kStruckLength, false, {}, 0, tracks("_dmg0", kStruckLength)});
    scene.add_clip({clip + "_dmg1",
                    kFallLength,
                    false,
                    {{0, toggle(n, "false")},
                     {kFallLength, call(reward + "_lose")},
                     {kFallLength, call(reward + "_active")},
                     {kFallLength, call(reward + "_true")}},
                    0,
                    tracks("_dmg1", kFallLength)});
    engine::Clip win{
        clip + "_win", kWinLength, false, {{0, toggle(n, "false")}, {kWinLength, toggle(n, "passive")}}};
    win.tracks = tracks("_win", kWinLength);
    // No enemy follows the last wave. With six waves, wave 4 brings up enemy 5, and wave 5 goes to
    // the reward.
    if (n + 1 < dungeons::kWaves) {
      win.events.push_back({kWinLength, toggle(n + 1, "active")});
      win.events.push_back({kWinLength, toggle(n + 1, "true")});
    } else {
      win.events.push_back({kWinLength, call(reward + "_win")});
      win.events.push_back({kWinLength, call(reward + "_active")});
      win.events.push_back({kWinLength, call(reward + "_true")});
    }
    scene.add_clip(std::move(win));
  }
}

}  // namespace wq::scenes
