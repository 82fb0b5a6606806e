/*
 * Turns a fixed list of names into the town's fade clips, which differ only in their name.
 */
#include "scenes/hub_clips.h"

namespace wq::scenes {
namespace {

constexpr float kFade = 0.25F;
// Action6 and Action9 are not listed, so no clip of either name comes from here.
constexpr const char* kShown[] = {"Map0",      "Location0", "Location1", "Location2", "Location3",
                                  "Location4", "Location5", "Action0",   "Action1",   "Action2",
                                  "Action3",   "Action4",   "Action5",   "Action7",   "Action8",
                                  "Dung0",     "Dung1"};

}  // namespace

std::vector<engine::Clip> hub_clips() {
  std::vector<engine::Clip> clips;
  for (const char* name : kShown) clips.push_back({name, kFade, true, {}});
  return clips;
}

}  // namespace wq::scenes
