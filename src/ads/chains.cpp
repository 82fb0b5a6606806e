/*
 * Loads, shows and reloads ads in tiered slots, one chain per purpose. start_up() fills the slots,
 * show_best() picks an ad and records its tier, mark_used() sets the chain to "destroy", and
 * reload_step() then counts down and reloads that one tier. Network results come back through
 * callbacks that check `alive_` before touching the object.
 */
#include "ads/chains.h"

#include <fmt/format.h>

#include <algorithm>

#include "services/settings.h"

namespace wq::ads {

std::optional<std::size_t> tier_index(std::string_view name) {
  const auto* found = std::find(kTierNames.begin(), kTierNames.end(), name);
  if (found == kTierNames.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kTierNames.begin());
}

Chains::Chains(const game::Context& context, const engine::Controller& owner,
               std::initializer_list<ChainId> order)
    : engine_(context.engine), network_(context.ads), order_(order) {
  // All four chains get their kind, even those outside `order_`, so chain() never returns one with
  // a null kind.
  for (std::size_t i = 0; i < chains_.size(); ++i) chains_[i].kind = &chain_kind(static_cast<ChainId>(i));
  for (const ChainId id : order_) {
    for (std::size_t t = 0; t < kTiers; ++t) {
      const std::string name = fmt::format("AdLoad{}_{}", chain_kind(id).member_word, kTierNames[t]);
      context.scene.add_handler(owner, name, [this, id, t] { reload(id, t); });
    }
  }
}

void Chains::start_up() {
  if (network_ == nullptr) return;
  network_->set_events_on_main_thread(true);
  // The status is not looked at: a network that never gets ready leaves every slot empty.
  network_->initialise([this, alive = std::weak_ptr<int>(alive_)](const services::AdInitStatus&) {
    // Must come before any use of `this`, which may be gone by the time the network answers.
    if (alive.expired()) return;
    for (const ChainId id : order_) {
      for (std::size_t t = 0; t < kTiers; ++t) load(chain(id), t);
    }
  });
}

// Ads already in the slots are kept; only the state, tier and timer go back.
void Chains::reset() {
  for (const ChainId id : order_) {
    Chain& c = chain(id);
    c.state = "load";
    c.tier = "none";
    c.timer_float = kReloadSeconds;
    c.timer_int = static_cast<int32_t>(kReloadSeconds);
  }
}

void Chains::load(Chain& c, std::size_t tier) {
  services::AdRef& slot = c.slots[tier];
  // The old ad goes before the request, so the slot stays empty until a result arrives, and also
  // when there is no network.
  if (slot) {
    slot->destroy();
    slot.reset();
  }
  if (network_ == nullptr) return;
  services::AdRequest request = network_->create_request();
  request.add_keyword(services::settings().ad_keyword);
  const ChainId id = c.kind->id;
  network_->load(c.kind->format, (*c.kind->units)[tier], request,
                 [this, id, tier, alive = std::weak_ptr<int>(alive_)](
                     services::AdRef ad, const std::optional<services::AdLoadError>& error) {
                   if (!alive.expired()) loaded(chain(id), tier, std::move(ad), error);
                 });
}

void Chains::loaded(Chain& c, std::size_t tier, services::AdRef ad,
                    const std::optional<services::AdLoadError>& error) {
  engine::Log& log = engine_.log();
  // An error wins even if an ad came with it. The slot is left as it was and no retry is started
  // here.
  if (!ad || error) {
    log.error(std::string(c.kind->failure_text) + (error ? error->text : std::string()));
    return;
  }
  log.info(std::string(c.kind->success_text) + ad->response_info());
  services::AdRef& slot = c.slots[tier];
  // Two loads of one unit may have been in flight: the ad the first one left here must not leak.
  if (slot) slot->destroy();
  slot = std::move(ad);
}

void Chains::reload(ChainId id, std::size_t tier) {
  Chain& c = chain(id);
  // Leaving "destroy" is what keeps reload_step() from loading again on the next frame.
  c.state = "load";
  c.timer_float = kReloadSeconds;
  load(c, tier);
}

// Counts are taken before the decrement, so the reload runs on the first frame that begins below 1 s.
void Chains::reload_step(std::initializer_list<ChainId> order) {
  // Every chain of the scene gets its whole seconds refreshed, used or not. A timer at 0.98
  // truncates to 0, so in short frames the reload comes about nine seconds after use, not ten.
  for (const ChainId id : order_) chain(id).timer_int = static_cast<int32_t>(chain(id).timer_float);
  for (const ChainId id : order) {
    Chain& c = chain(id);
    if (c.state != "destroy") continue;
    if (c.timer_int >= 1) {
      c.timer_float -= engine_.frame_seconds();
    } else if (c.timer_int == 0) {
      // With the tier "none" there is nothing to reload, and the chain stays in "destroy".
      if (const auto tier = tier_index(c.tier)) reload(id, *tier);
    }
  }
}

bool Chains::show_best(ChainId id) {
  Chain& c = chain(id);
  // The index is unsigned, so the test comes before the decrement: t runs from 6 (tier "10") down
  // to 0 ("default").
  for (std::size_t t = kTiers; t-- > 0;) {
    const services::AdRef& ad = c.slots[t];
    if (!ad || !ad->can_show()) continue;
    if (c.kind->format == services::AdFormat::rewarded) {
      ad->show([this, alive = std::weak_ptr<int>(alive_)](const services::AdReward& reward) {
        if (alive.expired()) return;
        engine_.log().info(
            fmt::format("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount));
      });
    } else {
      ad->show();
    }
    // The shown ad stays in its slot; this name tells reload_step() which slot to replace.
    c.tier = kTierNames[t];
    return true;
  }
  c.tier = "none";
  return false;
}

}  // namespace wq::ads
