#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace services {

struct Revenue {
  double amount = 0;
  std::string currency;
};

struct AdRevenue {
  std::string source;
  Revenue revenue;
  std::string network;
  std::string unit;
  std::string placement;
};

/// The attribution service, in its production environment. Main thread only.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start(std::string_view appToken) = 0;
  virtual void TrackEvent(std::string_view token, const std::optional<Revenue>& revenue) = 0;
  virtual void TrackAdRevenue(const AdRevenue& record) = 0;

  /// The link that led to the installation. The service hands it over and does not open it.
  engine::Signal<const std::string&> deferredLink;
};

}  // namespace services
