#pragma once

#include <memory>
#include <string>

#include "backend/api/client_api.h"
#include "backend/http/zubeno_http.h"
#include "backend/telemetry/device_report.h"
#include "backend/telemetry/device_util.h"
#include "backend/telemetry/log_forwarder.h"
#include "engine/device/app_events.h"

namespace backend {

/// What the client needs of the device. All of it must outlive the client.
struct ClientDevice {
  engine::Http& http;
  engine::Preferences& preferences;
  const engine::WallClock& clock;
  engine::AppEvents& appEvents;
};

/// The whole backend client. It sends nothing until an operation is called. Destroying it abandons
/// the calls in flight, without a callback, and joins its threads. Main thread only.
class ZubenoClient {
 public:
  ZubenoClient(const ClientDevice& device, engine::SystemInfo system,
               ZubenoSharedSettings settings);

  /// Once a frame; every callback runs from here.
  void Update(float unscaledDeltaTime);

  ZubenoClientAPI& Api() { return api_; }
  ZubenoHttp& Http() { return http_; }
  ZubenoSettings& Settings() { return settings_; }
  const ClientLog& Log() const { return log_; }
  const std::string& DeviceId() const { return deviceId_; }

  /// Installs the log forwarder. Throws `std::logic_error` when there already is one.
  void InitializeLogger(std::unique_ptr<LogUploader> uploader = {});

 private:
  void LetCallsLeave();

  const engine::SystemInfo system_;
  const std::string deviceId_;
  const ZubenoDataGatherer gatherer_;
  ClientLog log_;
  ZubenoSettings settings_;
  ZubenoHttp http_;
  ZubenoClientAPI api_;
  ZubenoDeviceUtil deviceUtil_;
  std::unique_ptr<ZubenoLogger> logger_;
  engine::Connection onFocus_;
  engine::Connection onPause_;
  engine::Connection onQuit_;
};

}  // namespace backend
