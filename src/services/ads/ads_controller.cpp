/*
 * Turns the network's signals into a cycle for each ad: Load, Show, OnClosed and Load again, with
 * RetryLoad stepping in after a failed load. Both formats share adShowing_ and timeUpdate_, so one
 * ad at a time is on screen and a rewarded ad also restarts the wait for the next interstitial. A
 * caller's callback is kept in a field until its ad reports back.
 */
#include "services/ads/ads_controller.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "player/game_resource_data.h"
#include "player/stored_values.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/attribution_tracking.h"
#include "services/analytics/tuning.h"

namespace services {
namespace {

namespace CONSTANT = player::CONSTANT;

constexpr std::string_view kRemoveAdsKey = "HaveRemoveAds";
/// The wait after a failed load doubles this many times, to 64 s.
constexpr int kMostDoublings = 6;

}  // namespace

AdsController::AdsController(engine::Scheduler& scheduler, const Dependencies& dependencies,
                             AdsIdConfig ids)
    : scheduler_(scheduler), use_(dependencies), ids_(std::move(ids)), scope_(scheduler) {
  AdNetwork& network = use_.network;
  scope_.Listen(network.initialized, [this] { OnInitialized(); });
  scope_.Listen(network.loaded, [this](AdFormat format) { RetryAttemptOf(format) = 0; });
  scope_.Listen(network.loadFailed, [this](AdFormat format) { RetryLoad(format); });
  scope_.Listen(network.hidden, [this](AdFormat format) { OnClosed(format, true); });
  scope_.Listen(network.displayFailed, [this](AdFormat format) { OnClosed(format, false); });
  scope_.Listen(network.rewardReceived, [this] { scope_.Start(PayReward()); });
  scope_.Listen(network.revenuePaid, [this](AdFormat, const AdInfo& ad) {
    use_.analytics.OnAdImpression(use_.network.Name(), ad, "USD");
  });
  // Runs after the listeners above are connected, so they hear the network's first signals.
  scope_.Delay(0, [this] { use_.network.Initialize(ids_.sdkKey); });
  scope_.EveryFrame([this](float seconds) { timeUpdate_ += seconds; });
}

bool AdsController::RemoveAds() const { return player::GetBool(use_.preferences, kRemoveAdsKey); }

void AdsController::BuyNoAdsSuccess() { player::SetBool(use_.preferences, kRemoveAdsKey, true); }

// The level must be above LevelShowInter, so with 5 the first ad can come at level 6, while the
// session count may equal its limit. ShowInterstitial does not repeat these two tests.
bool AdsController::CheckInterAdsAvailable() const {
  return IsInterstitialDue() && use_.wallet.Currentlevel() > use_.tuning.LevelShowInter &&
         IsReady(AdFormat::Interstitial) &&
         use_.preferences.GetInt(kCountSessionPlayKey) >= use_.tuning.SessionInterAds;
}

void AdsController::ShowInterstitial(std::function<void(bool)> action) {
  const bool isDue = IsInterstitialDue();
  if (!isDue || !IsReady(AdFormat::Interstitial)) {
    if (isDue) Load(AdFormat::Interstitial);
    if (action) action(false);
    return;
  }
  engine::Preferences& preferences = use_.preferences;
  if (preferences.GetInt(CONSTANT::FirstShowInterAds) == 0) {
    preferences.SetInt(CONSTANT::FirstShowInterAds, 1);
  }
  preferences.AddInt(CONSTANT::CountShowInterAds, 1, CONSTANT::kDefaultCountShowInterAds);
  // A phone may end the game while another's ad has the screen.
  preferences.Commit();
  interAdCallBack_ = std::move(action);
  Show(AdFormat::Interstitial);
  use_.analytics.OnEvent("ad_inter");
}

bool AdsController::ShowRewardedVideo(engine::Action action) {
  if (adShowing_ || !IsReady(AdFormat::Rewarded)) return false;
  videoRewardCallback_ = std::move(action);
  Show(AdFormat::Rewarded);
  use_.analytics.OnEvent("rewarded_all");
  return true;
}

// With 50 seconds gone and a time of 30, 20 are left on the count; with 20 gone nothing changes,
// so the count does not fall below zero.
void AdsController::DelayAd(int time) {
  if (timeUpdate_ >= time) timeUpdate_ -= time;
}

const std::string& AdsController::UnitOf(AdFormat format) const {
  return format == AdFormat::Interstitial ? ids_.interstitialId : ids_.rewardedId;
}

int& AdsController::RetryAttemptOf(AdFormat format) {
  return format == AdFormat::Interstitial ? retryAttempt_ : retryAttemptReward_;
}

bool AdsController::IsReady(AdFormat format) const {
  return use_.network.IsReady(format, UnitOf(format));
}

bool AdsController::IsInterstitialDue() const {
  return !RemoveAds() && timeUpdate_ > use_.tuning.durationLoadInterstitial && !adShowing_;
}

void AdsController::OnInitialized() {
  Load(AdFormat::Interstitial);
  Load(AdFormat::Rewarded);
  use_.attribution.InitAdRevenue();
}

void AdsController::Load(AdFormat format) {
  // Also ends the retries once the ads are bought away: with no request there is no failure to
  // answer.
  if (format == AdFormat::Interstitial && RemoveAds()) return;
  use_.network.Load(format, UnitOf(format));
}

void AdsController::RetryLoad(AdFormat format) {
  int& attempt = RetryAttemptOf(format);
  // The count goes up before the wait is worked out: 2 s after the first failure, then 4, 8 and so
  // on to 64 s, where it stays until a load succeeds.
  attempt = std::min(attempt + 1, kMostDoublings);
  scope_.Delay(static_cast<float>(1 << attempt), [this, format] { Load(format); });
}

void AdsController::Show(AdFormat format) {
  scheduler_.timeScale = 0;
  // Set before the network is called, so that a failure reported during the call is still cleared
  // by OnClosed.
  adShowing_ = true;
  use_.network.Show(format, UnitOf(format));
}

void AdsController::OnClosed(AdFormat format, bool wasShown) {
  adShowing_ = false;
  timeUpdate_ = 0;
  scheduler_.timeScale = 1;
  if (format == AdFormat::Interstitial) {
    // Time runs again by now, so the game can go on inside the callback. The field is emptied
    // first, so the callback runs once and may store a new one.
    if (const auto action = std::exchange(interAdCallBack_, {})) action(wasShown);
  }
  Load(format);
}

engine::Routine AdsController::PayReward() {
  co_await engine::NextFrame();
  // The field is emptied here, so a second signal for the same reward finds nothing left to pay.
  if (const engine::Action action = std::exchange(videoRewardCallback_, {})) action();
}

}  // namespace services
