#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "ui/popup.h"

namespace wq::dungeons {

// Shows picture `index` of the list on the node; a node or picture the scene did not supply is skipped.
// Writes only on a change, so renewing the same picture every frame costs nothing.
inline void show_picture(engine::Node* node, const std::vector<std::string>& pictures, int index) {
  const std::string* picture = ui::picture_at(pictures, index);
  if (node != nullptr && picture != nullptr && node->picture != *picture) node->set_picture(*picture);
}

inline void set_active(engine::Node* node, bool active) {
  if (node != nullptr) node->set_active(active);
}

inline void set_interactable(engine::Node* node, bool on) {
  if (node != nullptr && node->button) node->set_enabled(on);
}

}  // namespace wq::dungeons
