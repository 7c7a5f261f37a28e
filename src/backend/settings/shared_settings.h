#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/json/ordered_map.h"

namespace backend {

inline constexpr std::string_view kVersionString = "QentzSDK-2.196.240621";

/// The settings that a call carries.
struct ZubenoApiSettings {
  std::string TitleId;
  std::string VerticalName;
  /// When set, the base of every call, in place of the service table.
  std::string ProductionEnvironmentUrl;
  bool DisableDeviceInfo = false;
  bool DisableFocusTimeCollection = false;
  /// Engine transport only: asks for gzip replies.
  bool CompressResponses = false;
  /// Engine transport only: whether it unpacks the gzip replies that it asked for, or hands them on
  /// as they came.
  bool DecompressWithDownloadHandler = true;
  OrderedMap<std::string> RequestGetParams = {{"sdk", std::string(kVersionString)}};
};

enum class WebRequestType {
  /// Polled on the main thread.
  QentzWebRequest,
  /// Blocking, on a worker thread.
  HttpWebRequest,
  /// Served like `QentzWebRequest`.
  CustomHttp,
};

/// The "backend" object of settings.json. With the defaults no host is contacted.
struct ZubenoSharedSettings : ZubenoApiSettings {
  /// The host of the services "user" and "log"; reached over HTTPS unless it names a scheme.
  std::string ProductionApiHost;
  /// The same for "event" and "communication".
  std::string TestApiHost;
  /// A service that answers with the caller's IP address as plain text. The login needs it.
  std::string PublicIpUrl;

  WebRequestType RequestType = WebRequestType::QentzWebRequest;
  /// In milliseconds. Worker-thread transport only, like `RequestKeepAlive`.
  int RequestTimeout = 2000;
  bool RequestKeepAlive = true;

  std::string LoggerHost;
  bool EnableRealTimeLogging = false;
};

/// Lays the "backend" object of a settings.json text over `settings`. A value that cannot be used
/// is left out, and the result holds a message for it.
std::vector<std::string> ReadSharedSettings(std::string_view json, ZubenoSharedSettings& settings);

}  // namespace backend
