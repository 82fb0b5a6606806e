#pragma once

#include <string>

namespace wq::engine {

// A piece of game logic living on a scene. The scene calls `start` once before
// its first frame and `update` every frame while the controller is active.
class Controller {
 public:
  explicit Controller(std::string name) : name_(std::move(name)) {}
  virtual ~Controller() = default;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  const std::string& name() const { return name_; }
  bool active = true;

  virtual void start() {}
  virtual void update() {}

 private:
  std::string name_;
};

}  // namespace wq::engine
