#pragma once

#include <string>

namespace backend {

/// One player's credentials; each is empty when absent. They are never stored or written as JSON.
struct ZubenoAuthenticationContext {
  std::string ClientSessionTicket;
  std::string EntityToken;
  std::string ZubenoId;
  std::string EntityId;
  std::string EntityType;
  std::string TelemetryKey;

  bool IsClientLoggedIn() const { return !ClientSessionTicket.empty(); }
  bool IsEntityLoggedIn() const { return !EntityToken.empty(); }
  bool IsTelemetryKeyProvided() const { return !TelemetryKey.empty(); }

  void CopyFrom(const ZubenoAuthenticationContext& other) { *this = other; }
  void ForgetAllCredentials() { *this = {}; }
};

}  // namespace backend
