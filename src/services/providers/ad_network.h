#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace services {

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };

/// The record of one shown ad.
struct AdInfo {
  /// In US dollars.
  double revenue = 0;
  std::string networkName;
  std::string adUnitId;
  /// The network's own word for the format.
  std::string adFormat;
  std::string placement;
};

/// The ad-mediation service. It answers through its signals, on the main thread.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  /// What revenue reports call this service.
  virtual std::string Name() const = 0;
  virtual void Initialize(std::string_view sdkKey) = 0;
  /// Ends in `loaded` or `loadFailed`.
  virtual void Load(AdFormat format, std::string_view unitId) = 0;
  virtual bool IsReady(AdFormat format, std::string_view unitId) const = 0;
  /// Ends in `hidden` or `displayFailed`.
  virtual void Show(AdFormat format, std::string_view unitId) = 0;

  engine::Signal<> initialized;
  engine::Signal<AdFormat> loaded;
  engine::Signal<AdFormat> loadFailed;
  engine::Signal<AdFormat> hidden;
  engine::Signal<AdFormat> displayFailed;
  /// Before or after the `hidden` of its rewarded ad.
  engine::Signal<> rewardReceived;
  engine::Signal<AdFormat, const AdInfo&> revenuePaid;
};

}  // namespace services
