/*
 * Logs in with the device id as the custom id and folds both ways the call can end into one
 * `LoginOutcome` for `done`.
 */
#include "backend/game/device_login.h"

#include "backend/zubeno_client.h"

namespace backend {

void AuthenticateWithZubeno(ZubenoClient& client, std::function<void(const LoginOutcome&)> done) {
  // Set before the call, and it stays in the client's settings afterwards.
  client.Settings().staticSettings->TitleId = "test";
  LoginWithCustomIDRequest request;
  request.CreateAccount = true;
  request.CustomId = client.DeviceId();

  // Both callbacks hold their own copy of `done`.
  const auto onLoginSuccess = [done](const LoginResult& result) {
    done({true, fmt::format("Login successfully UserID = {} NewlyCreated = {}",
                            result.UserId.value_or(""), result.NewlyCreated ? "True" : "False")});
  };
  const auto onZubenoError = [done](const ZubenoError& error) {
    done({false, error.GenerateErrorReport()});
  };
  client.Api().LoginWithCustomID(std::move(request), {onLoginSuccess, onZubenoError});
}

}  // namespace backend
