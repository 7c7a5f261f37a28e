#pragma once

#include <functional>
#include <string>

namespace backend {

class ZubenoClient;

struct LoginOutcome {
  bool isLoggedIn = false;
  /// The line for the log: who logged in, or the error report. It is not masked yet.
  std::string report;
};

/// Logs this device in under the game's title, and has the account made if there is none.
void AuthenticateWithZubeno(ZubenoClient& client, std::function<void(const LoginOutcome&)> done);

}  // namespace backend
