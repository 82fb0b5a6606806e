#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace wq::engine {

// A named animation, as data: how long it runs, whether it fades its node in
// and over how long, and the handlers it calls at given times ("Controller.Handler").
struct ClipEvent {
  float time = 0;
  std::string handler;
};

// Where a clip holds a node at a time: moved by an offset from where it rests, and drawn, with
// everything on it, at an opacity (1 as it rests).
struct KeyPose {
  float time = 0;
  Vec2 offset{};
  float alpha = 1;
};

// A node a clip moves, by its path below the parent of the node the clip plays on. Between two
// poses it goes in a straight line; before the first it comes from where it rests, after the last
// it holds there; when the clip ends, or another replaces it, it is back where it rests.
struct ClipTrack {
  std::string target;
  std::vector<KeyPose> poses;
};

struct Clip {
  std::string name;
  float length = 0;
  bool fade = true;
  std::vector<ClipEvent> events;
  // Seconds the fade-in takes; 0 fades over the whole length.
  float fade_seconds = 0;
  std::vector<ClipTrack> tracks{};
};

// The pose a track's poses give at a time.
KeyPose pose_at(const std::vector<KeyPose>& poses, float time);

}  // namespace wq::engine
