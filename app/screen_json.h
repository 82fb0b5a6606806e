#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene.h"

namespace wq::app {

// What a player sees: the texts and the buttons in the view, in drawing order.
nlohmann::ordered_json screen_json(const engine::Scene& scene);

// The handler names a button runs, bound ones first, for listings.
std::vector<std::string> button_handlers(const engine::Node& node);

}  // namespace wq::app
