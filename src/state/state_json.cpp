/*
 * Builds the object from the lists by hand and from the name tables for most other fields;
 * ordered_json keeps insertion order, so the order of these statements is the order of the output.
 */
#include "state/state_json.h"

namespace wq::state {

nlohmann::ordered_json state_json(const Load& load) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["path"] = load.path;
  out["loot"] = load.loot.get();
  out["equip"] = load.equip.get();
  out["item"] = load.item.get();
  for (const auto& f : kRecordInts) out[std::string(f.name)] = (load.*f.field).get();
  for (const auto& f : kRecordStrings) out[std::string(f.name)] = (load.*f.field).get();
  out["anim_play"] = load.anim_play.get();
  // As in the file: only once set.
  for (const auto& f : kRecordMarks) {
    if (load.*f.field) out[std::string(f.name)] = true;
  }
  return out;
}

}  // namespace wq::state
