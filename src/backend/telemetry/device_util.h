#pragma once

#include <optional>

#include "backend/telemetry/screen_time_tracker.h"
#include "engine/core/signal.h"

namespace backend {

class ZubenoDataGatherer;

/// Sends what the backend asks for in its answer to a login: the device report, and screen time.
class ZubenoDeviceUtil {
 public:
  ZubenoDeviceUtil(ZubenoHttp& http, const engine::WallClock& clock,
                   const engine::SystemInfo& system, const ZubenoDataGatherer& gatherer,
                   const ClientLog& log);

  void Update(float unscaledDeltaTime);
  void OnApplicationFocus(bool isFocused);
  void OnApplicationQuit();

 private:
  void OnZubenoLogin(const CallRequestContainer& call);
  void SendDeviceInfoToZubeno(const CallRequestContainer& login);
  void SendScreenTimeEvents();
  bool IsCollectingFocusTime() const;

  ZubenoHttp& http_;
  const ZubenoDataGatherer& gatherer_;
  const ClientLog& log_;
  ScreenTimeTracker screenTimeTracker_;
  /// Nothing while no batches are being sent.
  std::optional<float> secondsToNextBatch_;
  engine::Connection onResult_;
};

}  // namespace backend
