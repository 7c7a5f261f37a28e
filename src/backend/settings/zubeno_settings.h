#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/models/authentication_context.h"
#include "backend/settings/shared_settings.h"

namespace engine {
class Preferences;
}

namespace backend {

/// What all calls of one client share. Main thread only.
class ZubenoSettings {
 public:
  ZubenoSettings(ZubenoSharedSettings shared, std::string engineVersion, std::string platform);

  /// Used by every call that brings no settings of its own.
  const std::shared_ptr<ZubenoSharedSettings> staticSettings;
  /// The credentials that the login fills.
  const std::shared_ptr<ZubenoAuthenticationContext> staticPlayer;
  const std::string EngineVersion;
  const std::string PlatformString;
  /// The service of the last call that named one; a call that names none goes there too.
  std::string Service;

  /// Throws `std::runtime_error` when there is neither a production URL nor a host for `Service`.
  std::string GetFullUrl(std::string_view apiCall, const ZubenoApiSettings& apiSettings) const;

  /// The value that was set, else that of the developer's local settings file.
  std::optional<std::string> LocalApiServer() const;
  void SetLocalApiServer(std::string server) { localApiServer_ = std::move(server); }

 private:
  std::string ServiceEndpoint() const;

  std::optional<std::string> localApiServer_;
};

/// The id under which this device logs in: random, made at the first use and stored.
std::string DeviceUniqueIdentifier(engine::Preferences& preferences);

}  // namespace backend
