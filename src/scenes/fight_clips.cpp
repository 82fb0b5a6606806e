/*
 * Turns the shared motion table into one clip's tracks by picking the entries of its kind, naming
 * the enemy and scaling the times.
 */
#include "scenes/fight_clips.h"

#include <string>

namespace wq::scenes {

std::vector<engine::ClipTrack> fight_tracks(std::span<const FightMotion> motions, std::string_view clip,
                                            std::string_view enemy, float length) {
  constexpr std::string_view kEnemy = "{enemy}";
  std::vector<engine::ClipTrack> tracks;
  for (const FightMotion& m : motions) {
    if (m.clip != clip) continue;
    engine::ClipTrack& track = tracks.emplace_back();
    track.target = std::string(m.target);
    if (const auto at = track.target.find(kEnemy); at != std::string::npos)
      track.target.replace(at, kEnemy.size(), enemy);
    // Each pose is a copy, so scaling leaves the shared table intact; a share of 0.25 in a 0.6 s
    // clip falls at 0.15 s.
    for (engine::KeyPose pose : m.poses) {
      pose.time *= length;
      track.poses.push_back(pose);
    }
  }
  return tracks;
}

}  // namespace wq::scenes
