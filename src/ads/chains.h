#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controller.h"
#include "game/context.h"
#include "services/ads.h"

namespace wq::ads {

inline constexpr std::size_t kTiers = 7;
// Loads go up this list; shows try it from the top down.
inline constexpr std::array<std::string_view, kTiers> kTierNames = {"default", "1", "2", "4", "6", "8", "10"};
inline constexpr float kReloadSeconds = 10;

// The four chains of ad units: the town's coins, reset and gift chains and the prologue's.
enum class ChainId : std::size_t { coins, reset, gift, prologue };

// What tells one chain from another (chains_table.cpp).
struct ChainKind {
  ChainId id;
  // The word in its reload members' names: "Money" gives "AdLoadMoney_default" .. "AdLoadMoney_10".
  std::string_view member_word;
  services::AdFormat format;
  // Its units, tier by tier, from the build's settings.
  const std::array<std::string_view, kTiers>* units;
  std::string_view failure_text;
  std::string_view success_text;
};
const ChainKind& chain_kind(ChainId id);

// One chain's fields on its controller: a slot per tier, its state ("load", or "destroy" once an ad of
// it was used), the tier shown last ("none" or a tier name) and the reload timer with its whole seconds.
struct Chain {
  const ChainKind* kind = nullptr;
  std::array<services::AdRef, kTiers> slots;
  std::string state = "load";
  std::string tier = "none";
  float timer_float = kReloadSeconds;
  int32_t timer_int = static_cast<int32_t>(kReloadSeconds);
};

// The index of a tier name; none for "none" or any other word.
std::optional<std::size_t> tier_index(std::string_view name);

// A scene's chains and the network behind them, owned by the scene's controller. The reload members are
// registered as handlers of that controller ("Game.AdLoadMoney_8"). Results and rewards that arrive after
// the chains are gone are dropped.
class Chains {
 public:
  // `order` is the order of the first loads. A context without a network loads and shows nothing.
  Chains(const game::Context& context, const engine::Controller& owner, std::initializer_list<ChainId> order);
  Chains(const Chains&) = delete;
  Chains& operator=(const Chains&) = delete;

  // A chain of another scene is there too, idle: never loaded, never shown.
  Chain& chain(ChainId id) { return chains_[static_cast<std::size_t>(id)]; }
  const Chain& chain(ChainId id) const { return chains_[static_cast<std::size_t>(id)]; }

  // Starts the network; the first loads go once it reports ready. Sets nothing of the chains.
  void start_up();
  // The scene-start values: every chain "load", tier "none", reload timer 10.
  void reset();
  // An ad of the chain was used: its tier shown last is reloaded once the reload timer runs out.
  void mark_used(ChainId id) { chain(id).state = "destroy"; }
  // The reload member of that chain and tier.
  void reload(ChainId id, std::size_t tier);
  // The per-frame reload step over the chains in this order.
  void reload_step(std::initializer_list<ChainId> order);
  // Shows the highest tier whose ad can show and names it in the chain's tier field, "none" when none
  // can; true when one was shown. A rewarded ad logs its reward when it comes.
  bool show_best(ChainId id);

 private:
  void load(Chain& c, std::size_t tier);
  void loaded(Chain& c, std::size_t tier, services::AdRef ad,
              const std::optional<services::AdLoadError>& error);

  engine::Engine& engine_;
  services::AdNetwork* network_;
  std::array<Chain, 4> chains_;
  // This scene's chains, in the order of the first loads.
  std::vector<ChainId> order_;
  // Callbacks hold a weak reference: once the chains are gone, nothing they asked for reaches them.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace wq::ads
