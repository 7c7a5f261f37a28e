/*
 * Gives the API classes one way to send: pick the credentials, check them, fill in the call and
 * hand it to the HTTP layer. The check comes before the shared service name is changed, so a
 * refused call leaves that name as it was.
 */
#include "backend/api/api_base.h"

#include "backend/http/zubeno_http.h"

namespace backend {
namespace {

// `AuthType::None` passes both checks, which lets a login go out on an empty context.
void RequireCredential(AuthType authType, const ZubenoAuthenticationContext& context) {
  if ((authType == AuthType::LoginSession && !context.IsClientLoggedIn()) ||
      (authType == AuthType::EntityToken && !context.IsEntityLoggedIn())) {
    throw ZubenoException(ZubenoExceptionCode::NotLoggedIn,
                          "Must be logged in to call this method");
  }
  if (authType == AuthType::TelemetryKey && !context.IsTelemetryKeyProvided()) {
    throw ZubenoException(ZubenoExceptionCode::NotLoggedIn,
                          "Must provide a telemetry key to call this method");
  }
}

}  // namespace

void ApiBase::Send(const Operation& operation, SharedCall call) const {
  const SharedContext& ownContext = call->ApiRequest->AuthenticationContext;
  call->context = ownContext ? ownContext : context_;
  RequireCredential(operation.authType, *call->context);

  call->ApiEndpoint = operation.path;
  call->authType = operation.authType;
  call->settings = settings_;
  // The name stays in the shared settings after this call, which is what an operation with an
  // empty service relies on.
  if (!operation.service.empty()) http_.Settings().Service = operation.service;
  http_.MakeApiCall(std::move(call));
}

}  // namespace backend
