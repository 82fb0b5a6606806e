/*
 * Describes the four ad chains as rows that chain_kind() looks up by ChainId, tying each to its
 * handler word, ad format, unit list and log texts.
 */
#include <array>

#include "ads/chains.h"
#include "services/settings.h"

namespace wq::ads {
namespace {

// The trailing separators matter: Chains::loaded() appends the error or response directly.
constexpr std::string_view kInterstitialFailure = "interstitial ad failed to load an ad with error : ";
constexpr std::string_view kInterstitialSuccess = "Interstitial ad loaded with response : ";
constexpr std::string_view kRewardedFailure = "Rewarded ad failed to load an ad with error : ";
constexpr std::string_view kRewardedSuccess = "Rewarded ad loaded with response : ";

using services::AdFormat;

// By ChainId. The prologue reuses the coin units, tier for tier: the two scenes never run together.
const std::array<ChainKind, 4>& table() {
  // Built on the first call, so the settings are not read during static initialisation. Rows must
  // stand in ChainId order, because the lookup goes by position while load callbacks use the row's
  // own id.
  static const std::array<ChainKind, 4> chains{{
      {ChainId::coins, "Money", AdFormat::interstitial, &services::settings().coin_units,
       kInterstitialFailure, kInterstitialSuccess},
      {ChainId::reset, "Stats", AdFormat::rewarded, &services::settings().reset_units, kRewardedFailure,
       kRewardedSuccess},
      {ChainId::gift, "Award", AdFormat::rewarded, &services::settings().gift_units, kRewardedFailure,
       kRewardedSuccess},
      {ChainId::prologue, "Int", AdFormat::interstitial, &services::settings().coin_units,
       kInterstitialFailure, kInterstitialSuccess},
  }};
  return chains;
}

}  // namespace

const ChainKind& chain_kind(ChainId id) { return table().at(static_cast<std::size_t>(id)); }

}  // namespace wq::ads
