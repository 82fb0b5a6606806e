#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/clip.h"

namespace wq::scenes {

// One node's motion in one kind of a fight's clips. The clip kind is the ending of the clip's name
// ("_atk1"); the target is a path on the fight's screen where "{enemy}" stands for the enemy's node;
// the poses' times are shares of the clip's length.
struct FightMotion {
  std::string_view clip;
  std::string_view target;
  std::span<const engine::KeyPose> poses;
};

// The dungeons' fights are seen from the side, the hero on the left; the prologue's through the
// hero's eyes, so there his blade, the enemy and his own bars move (fight_clips_table.cpp).
std::span<const FightMotion> dungeon_motions();
std::span<const FightMotion> prologue_motions();

// The tracks of a clip of that kind against that enemy, timed for its length.
std::vector<engine::ClipTrack> fight_tracks(std::span<const FightMotion> motions, std::string_view clip,
                                            std::string_view enemy, float length);

}  // namespace wq::scenes
