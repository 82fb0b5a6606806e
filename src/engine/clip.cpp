/*
 * Interpolates a clip's key poses, which have to be in ascending time order.
 */
#include "engine/clip.h"

namespace wq::engine {

KeyPose pose_at(const std::vector<KeyPose>& poses, float time) {
  KeyPose from{0, {}, 1};
  for (const KeyPose& to : poses) {
    if (time < to.time) {
      const float span = to.time - from.time;
      // With x 0 at 1 s and 10 at 3 s, time 1.5 gives k 0.25, x 2.5.
      const float k = span > 0 ? (time - from.time) / span : 1;
      return {time,
              {from.offset.x + (to.offset.x - from.offset.x) * k,
               from.offset.y + (to.offset.y - from.offset.y) * k},
              from.alpha + (to.alpha - from.alpha) * k};
    }
    from = to;
  }
  return {time, from.offset, from.alpha};
}

}  // namespace wq::engine
