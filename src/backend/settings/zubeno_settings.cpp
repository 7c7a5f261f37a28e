#include "backend/settings/zubeno_settings.h"

#include <stdexcept>

#include <fmt/core.h>

#include "backend/json/guid.h"
#include "backend/settings/local_settings.h"
#include "backend/text.h"
#include "engine/device/preferences.h"

namespace backend {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceUniqueIdentifier";

struct ServiceHost {
  std::string_view service;
  std::string ZubenoSharedSettings::*host;
};

constexpr ServiceHost kServiceEndpoints[] = {
    {"user", &ZubenoSharedSettings::ProductionApiHost},
    {"log", &ZubenoSharedSettings::ProductionApiHost},
    {"event", &ZubenoSharedSettings::TestApiHost},
    {"communication", &ZubenoSharedSettings::TestApiHost},
};

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool isUnreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) ||
                              c == '-' || c == '.' || c == '_' || c == '~';
    if (isUnreserved) {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace

ZubenoSettings::ZubenoSettings(ZubenoSharedSettings shared, std::string engineVersion,
                               std::string platform)
    : staticSettings(std::make_shared<ZubenoSharedSettings>(std::move(shared))),
      staticPlayer(std::make_shared<ZubenoAuthenticationContext>()),
      EngineVersion(std::move(engineVersion)),
      PlatformString(std::move(platform)) {}

std::string ZubenoSettings::GetFullUrl(std::string_view apiCall,
                                       const ZubenoApiSettings& apiSettings) const {
  std::string base = apiSettings.ProductionEnvironmentUrl;
  if (base.empty()) base = ServiceEndpoint();

  std::string url;
  if (!base.starts_with("http")) {
    const std::string& title =
        apiSettings.TitleId.empty() ? staticSettings->TitleId : apiSettings.TitleId;
    url = "https://";
    if (!title.empty()) url += title + ".";
    if (!apiSettings.VerticalName.empty()) url += apiSettings.VerticalName + ".";
  }
  url += fmt::format("{}{}?", base, apiCall);
  for (const auto& [key, value] : apiSettings.RequestGetParams) {
    url += fmt::format("{}={}&", PercentEncoded(key), PercentEncoded(value));
  }
  return url + fmt::format("engine={}&platform={}", PercentEncoded(EngineVersion),
                           PercentEncoded(PlatformString));
}

std::string ZubenoSettings::ServiceEndpoint() const {
  for (const auto& [service, member] : kServiceEndpoints) {
    std::string_view host = (*staticSettings).*member;
    if (service != Service || host.empty()) continue;
    if (host.ends_with('/')) host.remove_suffix(1);
    return fmt::format("{}{}/{}", host.find("://") == std::string_view::npos ? "https://" : "",
                       host, service);
  }
  throw std::runtime_error(fmt::format("Service '{}' not found in ServiceEndpoints.", Service));
}

std::optional<std::string> ZubenoSettings::LocalApiServer() const {
  return localApiServer_ ? localApiServer_ : GetLocalSettingsFileProperty("LocalApiServer");
}

std::string DeviceUniqueIdentifier(engine::Preferences& preferences) {
  std::string id = preferences.GetString(kDeviceIdKey);
  if (id.empty()) {
    id = Guid::New().ToString();
    preferences.SetString(kDeviceIdKey, id);
    // An account made for an id that was then lost could never be reached again.
    preferences.Commit();
  }
  return id;
}

}  // namespace backend
