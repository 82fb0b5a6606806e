/*
 * Plays an ad network against the game's frame clock. A load is queued with its outcome already
 * chosen; advance() passes due loads to finish(), which posts the result to the engine's event
 * queue. Showing an ad builds a full-view screen in the scene's overlay, and advance() also times
 * its reward. Posted events carry the serial of their scene, so scene_ended() silences results
 * still on their way.
 */
#include "services/simulated_ads.h"

#include <algorithm>

namespace wq::services {

// Shared between the network and the game, which may hold it longer than the network lives. The
// pointer back to the network is a plain one, so it has to be cut with orphan() before the network
// goes; after that can_show() is false and destroy() returns early.
class SimulatedAds::SimAd final : public Ad {
 public:
  SimAd(SimulatedAds* owner, std::string unit, AdFormat format)
      : owner_(owner), unit_(std::move(unit)), format_(format) {}

  bool can_show() const override { return owner_ != nullptr && !shown_ && !destroyed_; }
  // Passes an empty callback, so a rewarded ad shown this way never starts the reward timer.
  void show() override { show({}); }
  void show(std::function<void(const AdReward&)> on_reward) override {
    if (!can_show()) return;
    shown_ = true;
    owner_->show(*this, format_ == AdFormat::rewarded ? std::move(on_reward) : nullptr);
  }
  void destroy() override {
    if (destroyed_) return;
    destroyed_ = true;
    if (owner_ != nullptr) owner_->destroyed(*this);
  }
  std::string response_info() const override { return "filled (unit " + unit_ + ")"; }

  const std::string& unit() const { return unit_; }
  // The network or the scene that asked for it is gone.
  void orphan() {
    owner_ = nullptr;
    destroyed_ = true;
  }

 private:
  SimulatedAds* owner_;
  std::string unit_;
  AdFormat format_;
  bool shown_ = false;
  bool destroyed_ = false;
};

namespace {

const char* format_word(AdFormat format) {
  return format == AdFormat::rewarded ? "rewarded" : "interstitial";
}

constexpr engine::Color kAsDrawn{255, 255, 255, 255};
constexpr engine::Color kInk{255, 255, 255, 255};
constexpr engine::Color kCloseInk{30, 30, 30, 255};

engine::Node& add_label(engine::Node& parent, std::string name, engine::Vec2 at, int size,
                        std::string_view text, engine::Color colour) {
  engine::Node& label = parent.add_child(std::move(name));
  label.set_position(at);
  label.set_size({1000, 60});
  label.set_text(text);
  label.set_font_size(size);
  label.set_text_colour(colour);
  return label;
}

}  // namespace

SimulatedAds::SimulatedAds(engine::Engine& engine, const Network& network, std::vector<std::string> units)
    : engine_(engine), network_(network), units_(std::move(units)) {}

SimulatedAds::~SimulatedAds() {
  for (auto& ad : live_) ad->orphan();
}

// Remembers the scene serial at posting. If scene_ended() runs before delivery, the numbers
// differ, say 3 against 4, and the event is dropped instead of calling into a scene that is gone.
void SimulatedAds::post(std::function<void()> event) {
  engine_.events().post([this, serial = scene_serial_, event = std::move(event)] {
    if (serial == scene_serial_) event();
  });
}

void SimulatedAds::initialise(std::function<void(const AdInitStatus&)> done) {
  post([done = std::move(done)] { done(AdInitStatus{true}); });
}

bool SimulatedAds::knows(std::string_view unit) const {
  return std::find(units_.begin(), units_.end(), unit) != units_.end();
}

// Forgets the choices for single units as well, so a unit set to no fill fills again after
// set_fill(true).
void SimulatedAds::set_fill(bool fill) {
  default_fill_ = fill;
  fill_.clear();
}

void SimulatedAds::set_fill(std::string_view unit, bool fill) {
  fill_.insert_or_assign(std::string(unit), fill);
}

void SimulatedAds::load(AdFormat format, std::string_view unit, const AdRequest& request, AdLoaded done) {
  std::string entry = "request " + std::string(unit) + " " + format_word(format);
  for (const auto& keyword : request.keywords) entry += " " + keyword;
  journal_.push_back(std::move(entry));
  // A unit's own choice beats the default, and an unknown unit stays invalid whatever was chosen
  // for it.
  Outcome outcome = Outcome::invalid;
  if (knows(unit)) {
    const auto chosen = fill_.find(unit);
    outcome = (chosen == fill_.end() ? default_fill_ : chosen->second) ? Outcome::fill : Outcome::no_fill;
  }
  // With the clock at 2.5 and a delay of 1, the load falls due at 3.5; a later set_delay() doesn't
  // move it.
  pending_.push_back({std::string(unit), format, now_ + delay_, outcome, std::move(done)});
}

// Reachability is read here, when the load ends, while the fill choice dates from when it was
// sent. An invalid unit is reported before an unreachable network, and that before a missing fill.
void SimulatedAds::finish(Pending& load) {
  const std::string& unit = load.unit;
  std::optional<AdLoadError> error;
  if (load.outcome == Outcome::invalid) {
    error = AdLoadError{"invalid ad unit (unit " + unit + ")"};
  } else if (!network_.reachable()) {
    error = AdLoadError{"network unreachable (unit " + unit + ")"};
  } else if (load.outcome == Outcome::no_fill) {
    error = AdLoadError{"no fill (unit " + unit + ")"};
  }
  if (error) {
    // A load without a fill that ends offline is journalled as "failed", to agree with the network
    // error it reports.
    journal_.push_back((load.outcome == Outcome::no_fill && network_.reachable() ? "no-fill " : "failed ") +
                       unit);
    post([done = std::move(load.done), error = std::move(*error)] { done(nullptr, error); });
    return;
  }
  journal_.push_back("loaded " + unit);
  auto ad = std::make_shared<SimAd>(this, unit, load.format);
  // This reference keeps the ad reachable for orphan() until the game destroys it or the scene
  // ends.
  live_.push_back(ad);
  post([done = std::move(load.done), ad = std::move(ad)] { done(ad, std::nullopt); });
}

void SimulatedAds::advance(float seconds) {
  now_ += seconds;
  const auto is_due = [this](const Pending& p) { return p.due <= now_ + kSlack; };
  if (std::any_of(pending_.begin(), pending_.end(), is_due)) {
    // A result may be followed by more due ones; each is handed over in the order sent.
    auto due = std::stable_partition(pending_.begin(), pending_.end(), is_due);
    // With loads due at 3, 5 and 2 and the clock at 3, the first and third finish in that order
    // and the second stays pending.
    std::vector<Pending> ready(std::make_move_iterator(pending_.begin()), std::make_move_iterator(due));
    pending_.erase(pending_.begin(), due);
    for (auto& load : ready) finish(load);
  }
  if (screen_ == nullptr) return;
  // Cards opened under the ad must not cover it.
  screen_->move_to_last();
  // Empty for an interstitial and once the reward is posted, so one showing pays at most once.
  if (!showing_.on_reward) return;
  showing_.seconds_up += seconds;
  if (showing_.seconds_up + kSlack < kRewardSeconds) return;
  journal_.push_back("reward " + showing_.unit);
  post([on_reward = std::move(showing_.on_reward)] { on_reward(AdReward{"reward", 1}); });
  // A moved-from function has no specified state, so it is emptied explicitly for the test above
  // to hold next frame.
  showing_.on_reward = nullptr;
}

void SimulatedAds::show(SimAd& ad, std::function<void(const AdReward&)> on_reward) {
  engine::Scene* scene = engine_.scene();
  if (scene == nullptr || screen_ != nullptr) return;
  journal_.push_back("show " + ad.unit());
  showing_ = {ad.unit(), std::move(on_reward), 0};
  engine::Node& screen = scene->overlay().add_child("ad_screen");
  screen.set_size({engine::kViewWidth, engine::kViewHeight});
  screen.set_picture("sim_ad_page");
  screen.set_tint(kAsDrawn);
  screen.blocks_presses = true;
  screen.button.emplace();
  add_label(screen, "ad_title", {0, 120}, 40, "Advertisement", kInk);
  add_label(screen, "ad_unit", {0, 20}, 32, ad.unit(), kInk);
  engine::Node& close = screen.add_child("ad_close");
  close.set_position({560, 300});
  close.set_size({120, 80});
  close.set_picture("sim_ad_close");
  close.set_tint(kAsDrawn);
  close.set_text(std::string(1, 'X'));  // GCC 12 misreads assigning a literal here at -O3
  close.set_font_size(40);
  close.set_text_colour(kCloseInk);
  close.button.emplace();
  close.button->add_listener([this] { close_screen(); }, "ad_close");
  screen_ = &screen;
}

// Resetting the showing drops a reward not yet earned: closing after 3 of the 5 seconds pays
// nothing, while a reward already posted still arrives. The journal line needs the unit, so it
// comes first.
void SimulatedAds::close_screen() {
  if (screen_ == nullptr) return;
  journal_.push_back("close " + showing_.unit);
  if (engine::Scene* scene = engine_.scene()) scene->destroy(*screen_);
  screen_ = nullptr;
  showing_ = {};
}

void SimulatedAds::destroyed(SimAd& ad) {
  journal_.push_back("destroy " + ad.unit());
  std::erase_if(live_, [&ad](const auto& live) { return live.get() == &ad; });
}

void SimulatedAds::scene_ended() {
  ++scene_serial_;
  pending_.clear();
  for (auto& ad : live_) ad->orphan();
  live_.clear();
  // The screen node is part of the ended scene's overlay, so its pointer is only forgotten here.
  screen_ = nullptr;
  showing_ = {};
}

}  // namespace wq::services
