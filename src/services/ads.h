#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wq::services {

enum class AdFormat { interstitial, rewarded };

struct AdReward {
  std::string type;
  int amount = 0;
};

struct AdLoadError {
  std::string text;
};

struct AdInitStatus {
  bool ready = false;
};

// The keywords one request carries.
struct AdRequest {
  std::vector<std::string> keywords;
  void add_keyword(std::string_view keyword) { keywords.emplace_back(keyword); }
};

// One loaded ad. It can show once; after `destroy` it can do nothing.
class Ad {
 public:
  virtual ~Ad() = default;
  virtual bool can_show() const = 0;
  // An interstitial shows plainly; a rewarded ad calls `on_reward` later, once watched long enough.
  virtual void show() = 0;
  virtual void show(std::function<void(const AdReward&)> on_reward) = 0;
  virtual void destroy() = 0;
  virtual std::string response_info() const = 0;
};

using AdRef = std::shared_ptr<Ad>;
using AdLoaded = std::function<void(AdRef ad, std::optional<AdLoadError> error)>;

// The ad network as the game sees it. Every completion and result arrives later, through the engine's
// event queue, never from inside one of these calls.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void set_events_on_main_thread(bool on) = 0;
  virtual void initialise(std::function<void(const AdInitStatus&)> done) = 0;
  virtual AdRequest create_request() = 0;
  virtual void load(AdFormat format, std::string_view unit, const AdRequest& request, AdLoaded done) = 0;
};

}  // namespace wq::services
