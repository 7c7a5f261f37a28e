#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/flow/scope.h"
#include "services/providers/ad_network.h"
#include "services/settings.h"

namespace engine {
class Preferences;
}

namespace player {
class GameResourceData;
}

namespace services {

class AnalyticsController;
class AttributionTracking;
struct Tuning;

/// Starts of the game since the installation or the last purchase. The home screen counts them.
inline constexpr std::string_view kCountSessionPlayKey = "CountSessionPlay";

/// Keeps an interstitial and a rewarded ad loaded, paces the interstitials, and holds game time
/// still while an ad is on screen.
class AdsController {
 public:
  struct Dependencies {
    AdNetwork& network;
    engine::Preferences& preferences;
    const player::GameResourceData& wallet;
    const Tuning& tuning;
    AnalyticsController& analytics;
    AttributionTracking& attribution;
  };

  /// Starts the network in the next frame.
  AdsController(engine::Scheduler& scheduler, const Dependencies& dependencies, AdsIdConfig ids);

  /// Whether the player has bought the interstitials away. Rewarded ads go on.
  bool RemoveAds() const;
  void BuyNoAdsSuccess();

  /// The pacing gate.
  bool CheckInterAdsAvailable() const;
  /// Calls `action` exactly once, with whether an ad was shown: at once when there is none to show,
  /// else when game time runs again.
  void ShowInterstitial(std::function<void(bool wasShown)> action);
  /// Calls `action` one frame after the reward is earned, and never otherwise. False when there is
  /// no ad to show.
  bool ShowRewardedVideo(engine::Action action);
  void AddVideoRewardCallBack(engine::Action action) { videoRewardCallback_ = std::move(action); }

  /// Puts the next interstitial off by so many seconds, if as many have passed since the last ad.
  void DelayAd(int time);

 private:
  const std::string& UnitOf(AdFormat format) const;
  int& RetryAttemptOf(AdFormat format);
  bool IsReady(AdFormat format) const;
  bool IsInterstitialDue() const;
  void OnInitialized();
  void Load(AdFormat format);
  void RetryLoad(AdFormat format);
  void Show(AdFormat format);
  void OnClosed(AdFormat format, bool wasShown);
  engine::Routine PayReward();

  engine::Scheduler& scheduler_;
  Dependencies use_;
  AdsIdConfig ids_;
  /// Game time since the last ad closed.
  double timeUpdate_ = 0;
  bool adShowing_ = false;
  int retryAttempt_ = 0;
  int retryAttemptReward_ = 0;
  std::function<void(bool)> interAdCallBack_;
  engine::Action videoRewardCallback_;
  engine::Scope scope_;
};

}  // namespace services
