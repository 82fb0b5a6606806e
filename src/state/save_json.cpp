#include <nlohmann/json.hpp>

#include "state/save.h"

namespace wq::state {

std::string to_json(const Save& save) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  doc["equip"] = save.equip;
  doc["item"] = save.item;
  for (const auto& f : kSaveInts) doc[std::string(f.name)] = save.*f.field;
  for (const auto& f : kSaveStrings) doc[std::string(f.name)] = save.*f.field;
  doc["anim_play"] = save.anim_play;
  for (const auto& f : kSaveMarks) {
    if (save.*f.field) doc[std::string(f.name)] = true;
  }
  // Replacing bad UTF-8 instead of throwing: the save must never stop a frame.
  return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace wq::state
