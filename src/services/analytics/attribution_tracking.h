#pragma once

#include <array>
#include <string>
#include <string_view>

#include "services/providers/ad_network.h"
#include "services/settings.h"

namespace engine {
class Preferences;
}

namespace services {

class AnalyticsController;
class Attribution;
struct Tuning;

inline constexpr std::array kMilestoneLevels{10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};

/// Reports revenue and milestones to the attribution service. None of it fails the caller.
class AttributionTracking {
 public:
  /// Starts the service.
  AttributionTracking(Attribution& attribution, AdNetwork& adNetwork,
                      AnalyticsController& analytics, engine::Preferences& preferences,
                      const Tuning& tuning, AttributionTokens tokens);

  /// Reports what the store's fee leaves of a price.
  void LogIAPEvent(double value, const std::string& currencyCode);
  /// At every win, with the level won. Each milestone is sent once an installation.
  void LogCompleteLevel(int level);
  /// From here on, the revenue of every ad is reported.
  void InitAdRevenue();
  void LogEvent(std::string_view eventName);

 private:
  void OnAdRevenuePaid(AdFormat format, const AdInfo& ad);
  void TrackAdRevenue(const AdInfo& ad, const std::string& currency);

  Attribution& attribution_;
  AdNetwork& adNetwork_;
  AnalyticsController& analytics_;
  engine::Preferences& preferences_;
  const Tuning& tuning_;
  AttributionTokens tokens_;
  engine::Connection adRevenue_;
};

}  // namespace services
