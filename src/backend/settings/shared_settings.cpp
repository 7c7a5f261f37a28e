#include "backend/settings/shared_settings.h"

#include <fmt/core.h>

#include "backend/json/json_mapping.h"

namespace backend {

std::vector<std::string> ReadSharedSettings(std::string_view json, ZubenoSharedSettings& settings) {
  const std::optional<JsonValue> file = TryDeserializeObject(json);
  if (!file || !file->As<JsonObject>()) return {"The settings are not a JSON object."};
  JsonObject section;
  if (!TryReadMember(*file->As<JsonObject>(), "backend", section)) {
    return {"The setting \"backend\" is not an object."};
  }

  std::vector<std::string> problems;
  const auto refuse = [&](std::string_view name) {
    problems.push_back(
        fmt::format("The backend setting \"{}\" has an unusable value and is ignored.", name));
  };
  const auto read = [&](std::string_view name, auto& field) {
    if (!TryReadMember(section, name, field)) refuse(name);
  };
  read("TitleId", settings.TitleId);
  read("VerticalName", settings.VerticalName);
  read("ProductionEnvironmentUrl", settings.ProductionEnvironmentUrl);
  read("ProductionApiHost", settings.ProductionApiHost);
  read("TestApiHost", settings.TestApiHost);
  read("PublicIpUrl", settings.PublicIpUrl);
  read("DisableDeviceInfo", settings.DisableDeviceInfo);
  read("DisableFocusTimeCollection", settings.DisableFocusTimeCollection);
  read("CompressResponses", settings.CompressResponses);
  read("DecompressWithDownloadHandler", settings.DecompressWithDownloadHandler);
  read("RequestKeepAlive", settings.RequestKeepAlive);
  read("LoggerHost", settings.LoggerHost);
  read("EnableRealTimeLogging", settings.EnableRealTimeLogging);

  int requestType = static_cast<int>(settings.RequestType);
  read("RequestType", requestType);
  settings.RequestType = static_cast<WebRequestType>(requestType);

  int timeout = settings.RequestTimeout;
  read("RequestTimeout", timeout);
  if (timeout > 0) {
    settings.RequestTimeout = timeout;
  } else {
    refuse("RequestTimeout");
  }
  return problems;
}

}  // namespace backend
