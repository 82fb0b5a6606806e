#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/node.h"
#include "services/ads.h"
#include "services/network.h"

namespace wq::services {

// A stand-in ad network for one running game. Loads end after a delay with a fill or none, as the
// tester said when they were sent; a shown ad puts its own screen over the scene until its close
// button is pressed. Results, rewards and ads belong to the scene that asked: when that scene ends
// they are dropped and its ads destroyed.
class SimulatedAds final : public AdNetwork {
 public:
  static constexpr float kRewardSeconds = 5;

  SimulatedAds(engine::Engine& engine, const Network& network, std::vector<std::string> units);
  ~SimulatedAds() override;
  SimulatedAds(const SimulatedAds&) = delete;
  SimulatedAds& operator=(const SimulatedAds&) = delete;

  // Ours delivers every event through the engine's queue, on the game's one thread, either way.
  void set_events_on_main_thread(bool /*on*/) override {}
  void initialise(std::function<void(const AdInitStatus&)> done) override;
  AdRequest create_request() override { return {}; }
  void load(AdFormat format, std::string_view unit, const AdRequest& request, AdLoaded done) override;

  // Steering by tests and the driver; a choice holds for loads sent from then on.
  bool knows(std::string_view unit) const;
  void set_fill(bool fill);
  void set_fill(std::string_view unit, bool fill);
  void set_delay(float seconds) { delay_ = seconds; }
  // What the game asked and what came of it, oldest first.
  const std::vector<std::string>& journal() const { return journal_; }
  bool screen_up() const { return screen_ != nullptr; }

  // The game's frame time passing, before the frame runs.
  void advance(float seconds);
  // Called when a scene is replaced.
  void scene_ended();

 private:
  class SimAd;
  enum class Outcome { fill, no_fill, invalid };
  struct Pending {
    std::string unit;
    AdFormat format;
    double due;
    Outcome outcome;
    AdLoaded done;
  };
  struct Screen {
    std::string unit;
    std::function<void(const AdReward&)> on_reward;
    double seconds_up = 0;
  };

  void finish(Pending& load);
  void show(SimAd& ad, std::function<void(const AdReward&)> on_reward);
  void destroyed(SimAd& ad);
  void close_screen();
  void post(std::function<void()> event);

  engine::Engine& engine_;
  const Network& network_;
  std::vector<std::string> units_;
  bool default_fill_ = true;
  std::map<std::string, bool, std::less<>> fill_;
  float delay_ = 1;
  // Summed frame times; a little slack keeps 60 frames of 1/60 s from falling short of 1 s.
  double now_ = 0;
  static constexpr double kSlack = 1e-5;
  std::uint64_t scene_serial_ = 0;
  std::vector<Pending> pending_;
  std::vector<std::shared_ptr<SimAd>> live_;
  engine::Node* screen_ = nullptr;
  Screen showing_;
  std::vector<std::string> journal_;
};

}  // namespace wq::services
