#pragma once

#include <string>

#include "backend/json/json_value.h"
#include "engine/device/system_info.h"

namespace backend {

/// What the backend is told about the device, when it asks.
class ZubenoDataGatherer {
 public:
  ZubenoDataGatherer(const engine::SystemInfo& system, const std::string& deviceId);

  const JsonObject& Info() const { return info_; }
  /// One line for each fact. It names the device id, so it is shown only through `ClientLog`.
  std::string GenerateReport() const;

 private:
  JsonObject info_;
};

}  // namespace backend
