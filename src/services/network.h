#pragma once

namespace wq::services {

// Whether the network can be reached; the simulated one is switched by tests
// and the driver's `network on|off`.
class Network {
 public:
  virtual ~Network() = default;
  virtual bool reachable() const = 0;
};

class SimulatedNetwork final : public Network {
 public:
  bool reachable() const override { return on; }
  bool on = true;
};

}  // namespace wq::services
