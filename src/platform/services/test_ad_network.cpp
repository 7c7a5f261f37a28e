/*
 * Plays an ad network with one made-up ad and reports through signals, as the game expects of a
 * real one. Load marks a format as loaded after a short wait, Show uses that mark up and puts a
 * test ad on the system layer, and closing the ad sends the remaining reports.
 */
#include "platform/services/test_ad_network.h"

#include "platform/services/latency.h"
#include "platform/services/system_layer.h"
#include "platform/services/test_ad.h"

namespace platform {
namespace {

using services::AdFormat;

/// In dollars; made up, so that the revenue reports have something to carry.
constexpr double kRevenue = 0.01;

}  // namespace

void TestAdNetwork::Initialize(std::string_view /*sdkKey*/) {
  scope_.Delay(kLatencySeconds, [this] { initialized.Emit(); });
}

void TestAdNetwork::Load(AdFormat format, std::string_view /*unitId*/) {
  scope_.Delay(kLatencySeconds, [this, format] {
    // Read when the wait ends, so a switch flipped after the call still counts.
    if (hasNoFill) {
      loadFailed.Emit(format);
    } else {
      // A set, so loading a format twice before a show still gives one ad.
      loadedFormats_.insert(format);
      loaded.Emit(format);
    }
  });
}

bool TestAdNetwork::IsReady(AdFormat format, std::string_view /*unitId*/) const {
  return !hasNoFill && loadedFormats_.contains(format);
}

void TestAdNetwork::Show(AdFormat format, std::string_view unitId) {
  // The erase comes first, so a display that fails on purpose uses up the loaded ad too.
  if (loadedFormats_.erase(format) == 0 || failsToDisplay) {
    scope_.Delay(0, [this, format] { displayFailed.Emit(format); });
    return;
  }
  const bool isRewarded = format == AdFormat::Rewarded;
  const services::AdInfo info{kRevenue, "TestNetwork", std::string(unitId),
                              isRewarded ? "REWARDED" : "INTER", ""};
  layer_.AddScreen().Add<TestAd>(layer_.GetContext(), isRewarded,
                                 [this, format, info](bool hasRunOut) {
                                   // Revenue is reported even for a rewarded ad closed early. The
                                   // reward goes out before hidden, so whoever waits for hidden
                                   // already knows whether it was earned.
                                   revenuePaid.Emit(format, info);
                                   if (hasRunOut && format == AdFormat::Rewarded)
                                     rewardReceived.Emit();
                                   hidden.Emit(format);
                                 });
}

}  // namespace platform
