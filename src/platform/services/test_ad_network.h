#pragma once

#include <set>

#include "engine/flow/scope.h"
#include "services/providers/ad_network.h"

namespace platform {

class SystemLayer;

/// An ad network whose only ad is the `TestAd`.
class TestAdNetwork final : public services::AdNetwork {
 public:
  TestAdNetwork(engine::Scheduler& scheduler, SystemLayer& layer)
      : layer_(layer), scope_(scheduler, engine::TimeBase::Real) {}

  std::string Name() const override { return "TestAds"; }
  void Initialize(std::string_view sdkKey) override;
  void Load(services::AdFormat format, std::string_view unitId) override;
  bool IsReady(services::AdFormat format, std::string_view unitId) const override;
  void Show(services::AdFormat format, std::string_view unitId) override;

  // Switches for tests.
  /// Loads fail, and what was loaded is not ready.
  bool hasNoFill = false;
  bool failsToDisplay = false;

 private:
  SystemLayer& layer_;
  std::set<services::AdFormat> loadedFormats_;
  engine::Scope scope_;
};

}  // namespace platform
