#pragma once

#include <optional>

#include "backend/models/login_models.h"

namespace backend {

/// What a login and a registration have in common.
struct LoginFacts {
  ZubenoAuthenticationContext credentials;
  UserSettings settingsForUser;
};

/// Nothing for any other kind of result.
std::optional<LoginFacts> FindLoginFacts(const ZubenoResultCommon& result);

}  // namespace backend
