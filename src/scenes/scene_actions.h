#pragma once

#include <string>

#include "engine/controller.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace wq::scenes {

// Scene data's own actions, for what no routine of the game does: "Scene.Show_<node>" and
// "Scene.Hide_<node>" make a node active or inactive, to be bound to presses and clip events.
// It has no per-frame work.
class SceneActions final : public engine::Controller {
 public:
  explicit SceneActions(engine::Scene& scene) : Controller("Scene"), scene_(scene) {}

  // Returns the qualified names of the pair.
  struct Names {
    std::string show;
    std::string hide;
  };
  Names show_and_hide(engine::Node& node) {
    Names names{"Scene.Show_" + node.name(), "Scene.Hide_" + node.name()};
    scene_.add_handler(*this, "Show_" + node.name(), [&node] { node.set_active(true); });
    scene_.add_handler(*this, "Hide_" + node.name(), [&node] { node.set_active(false); });
    return names;
  }

 private:
  engine::Scene& scene_;
};

}  // namespace wq::scenes
