#include "backend/models/login_facts.h"

namespace backend {
namespace {

template <class Result>
LoginFacts FactsOf(const Result& result, const Text& playerId) {
  const EntityTokenResponse token = result.EntityToken.value_or(EntityTokenResponse());
  const EntityKey entity = token.Entity.value_or(EntityKey());
  return {{.ClientSessionTicket = result.SessionTicket.value_or(""),
           .EntityToken = token.EntityToken.value_or(""),
           .ZubenoId = playerId.value_or(""),
           .EntityId = entity.Id.value_or(""),
           .EntityType = entity.Type.value_or("")},
          result.SettingsForUser.value_or(UserSettings())};
}

}  // namespace

std::optional<LoginFacts> FindLoginFacts(const ZubenoResultCommon& result) {
  if (const auto* login = dynamic_cast<const LoginResult*>(&result)) {
    return FactsOf(*login, login->UserId);
  }
  if (const auto* registration = dynamic_cast<const RegisterZubenoUserResult*>(&result)) {
    return FactsOf(*registration, registration->ZubenoId);
  }
  return std::nullopt;
}

}  // namespace backend
