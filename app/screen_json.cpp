/*
 * Walks the scene once in drawing order, sorts what is in view into lists of texts, buttons and
 * bars, and joins them in one object. A node goes into each list it has a part for, so one node
 * can appear in several. The JSON type keeps keys in the order they were added, so changing the
 * order of the lines here changes the output.
 */
#include "app/screen_json.h"

#include <cmath>

#include "engine/view.h"

namespace wq::app {
namespace {

// Whole values are written as integers: 3.0 comes out as 3, while 2.5 stays 2.5.
nlohmann::ordered_json number(float value) {
  if (std::nearbyint(value) == value) return static_cast<long long>(value);
  return value;
}

}  // namespace

// Listeners without a name are left out, and a node without a button gives an empty list.
std::vector<std::string> button_handlers(const engine::Node& node) {
  std::vector<std::string> names;
  if (!node.button) return names;
  names = node.button->handlers;
  for (const auto& l : node.button->listeners) {
    if (!l.name.empty()) names.push_back(l.name);
  }
  return names;
}

nlohmann::ordered_json screen_json(const engine::Scene& scene) {
  nlohmann::ordered_json texts = nlohmann::ordered_json::array();
  nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
  nlohmann::ordered_json bars = nlohmann::ordered_json::array();
  for (const engine::Node* node : engine::drawing_order(scene)) {
    if (!engine::in_view(scene, *node)) continue;
    if (node->text) texts.push_back({{"path", node->path()}, {"text", node->text->text}});
    if (node->bar) {
      bars.push_back(
          {{"path", node->path()}, {"value", number(node->bar->value())}, {"max", number(node->bar->max())}});
    }
    if (node->button) {
      nlohmann::ordered_json button = {{"path", node->path()},
                                       {"name", node->name()},
                                       {"handlers", button_handlers(*node)},
                                       {"enabled", node->button->interactable()}};
      // Only where true, so the lines of buttons a finger can reach read as they always did.
      if (!engine::free_point(scene, *node)) button["covered"] = true;
      buttons.push_back(std::move(button));
    }
  }
  nlohmann::ordered_json out;
  out["scene"] = scene.index();
  // Two numbers in braces make an array, [x, y].
  out["camera"] = {number(scene.camera.x), number(scene.camera.y)};
  out["texts"] = std::move(texts);
  out["buttons"] = std::move(buttons);
  out["bars"] = std::move(bars);
  return out;
}

}  // namespace wq::app
