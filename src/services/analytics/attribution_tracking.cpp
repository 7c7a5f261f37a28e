/*
 * Reports income and milestones to the attribution service. Ad income arrives by the network's
 * revenuePaid signal once InitAdRevenue has connected it; purchases come in through LogIAPEvent
 * and can be reported as ad income instead, by the same TrackAdRevenue. Calls to the service are
 * guarded, so a failure there does not reach the game.
 */
#include "services/analytics/attribution_tracking.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/tuning.h"
#include "services/guarded.h"
#include "services/providers/attribution.h"

namespace services {
namespace {

struct FormatReport {
  AdFormat format;
  std::string_view logLine;
  std::string_view token;
};

// OnAdRevenuePaid looks a format up here; one without a row is not reported at all.
constexpr FormatReport kFormatReports[] = {
    {AdFormat::Banner, "Banner ad revenue paid", "BannerAll"},
    {AdFormat::Rewarded, "Rewarded ad revenue paid", "RewardAll"},
    {AdFormat::Interstitial, "Interstitial revenue paid", "InterAll"},
};

// The key is kept in the preferences, so another wording would make milestones already sent count
// as new.
std::string GetStringLogLevel(int level) { return fmt::format("AdjustEvent_WinLevel_{}", level); }

}  // namespace

AttributionTracking::AttributionTracking(Attribution& attribution, AdNetwork& adNetwork,
                                         AnalyticsController& analytics,
                                         engine::Preferences& preferences, const Tuning& tuning,
                                         AttributionTokens tokens)
    : attribution_(attribution),
      adNetwork_(adNetwork),
      analytics_(analytics),
      preferences_(preferences),
      tuning_(tuning),
      tokens_(std::move(tokens)) {
  engine::Log("Starting attribution");
  // Takes the token from the member, as the parameter has been moved from.
  Guarded([&] { attribution_.Start(tokens_.AppToken); });
}

void AttributionTracking::LogIAPEvent(double value, const std::string& currencyCode) {
  // The fee is a percentage: at 30 the share is 0.7, and a price of 10 is reported as 7.
  const float share = 1.0f - static_cast<float>(tuning_.googleIapFee) / 100.0f;
  const double net = value * share;
  if (tuning_.Purchase_To_Rewarded != 1) {
    Guarded([&] { attribution_.TrackEvent(tokens_.purchase, Revenue{net, currencyCode}); });
    return;
  }
  const AdInfo asAd{net, "Zubeno", "Rewarded", "Rewarded", "Rewarded"};
  TrackAdRevenue(asAd, currencyCode);
  // A purchase raises no revenuePaid signal here, so analytics, which hears of real ads through
  // AdsController, has to be told directly.
  analytics_.OnAdImpression(adNetwork_.Name(), asAd, currencyCode);
}

void AttributionTracking::LogCompleteLevel(int level) {
  if (std::count(kMilestoneLevels.begin(), kMilestoneLevels.end(), level) == 0) return;
  const std::string key = GetStringLogLevel(level);
  if (preferences_.GetInt(key) != 0) return;
  // Marked before the event goes out, so a level is reported at most once, even if sending fails.
  preferences_.SetInt(key, 1);
  LogEvent(tokens_.milestones[level]);
}

void AttributionTracking::InitAdRevenue() {
  adRevenue_ = adNetwork_.revenuePaid.Connect(
      [this](AdFormat format, const AdInfo& ad) { OnAdRevenuePaid(format, ad); });
}

void AttributionTracking::LogEvent(std::string_view eventName) {
  Guarded([&] { attribution_.TrackEvent(eventName, std::nullopt); });
}

void AttributionTracking::OnAdRevenuePaid(AdFormat format, const AdInfo& ad) {
  for (const FormatReport& report : kFormatReports) {
    if (report.format != format) continue;
    engine::Log("{}", report.logLine);
    LogEvent(report.token);
    TrackAdRevenue(ad, "USD");
    engine::Log("Revenue is adUnitId:  - adInfo.Revenue: {}", ad.revenue);
  }
}

void AttributionTracking::TrackAdRevenue(const AdInfo& ad, const std::string& currency) {
  Guarded([&] {
    attribution_.TrackAdRevenue(
        {adNetwork_.Name(), {ad.revenue, currency}, ad.networkName, ad.adUnitId, ad.placement});
  });
}

}  // namespace services
