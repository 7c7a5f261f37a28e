#pragma once

#include <functional>
#include <string>

#include "backend/http/call.h"
#include "engine/device/http.h"

namespace backend {

/// A request outside the API: no envelope and no credentials.
struct SimpleCall {
  engine::HttpMethod method = engine::HttpMethod::Get;
  std::string fullUrl;
  std::string payload;
  std::function<void(const std::string& bytes)> successCallback;
  std::function<void(const std::string& text)> errorCallback;

  /// Runs the callback that fits, if it was given.
  void End(bool isSuccess, const std::string& bytesOrText) const {
    if (const auto& callback = isSuccess ? successCallback : errorCallback) callback(bytesOrText);
  }
};

/// Where a transport ends its calls, on the main thread.
class CallCompletion {
 public:
  /// After `ReadReply` has filled the call's result.
  virtual void Succeed(CallRequestContainer& call) = 0;
  /// `text` is the reply, or says what went wrong.
  virtual void Fail(const CallRequestContainer& call, std::string text) = 0;

 protected:
  ~CallCompletion() = default;
};

/// A way of sending calls. Destroying it abandons those in flight, without a callback.
class ITransportPlugin {
 public:
  virtual ~ITransportPlugin() = default;

  virtual void MakeApiCall(SharedCall call) = 0;
  virtual void MakeSimpleCall(SimpleCall call) = 0;
  /// Each frame; API calls end here.
  virtual void Update() = 0;
  /// The calls that have not ended yet.
  virtual int GetPendingMessages() const = 0;
};

inline constexpr int kHttpOk = 200;
inline constexpr int kFirstErrorStatus = 400;

/// Why a response is of no use; nothing when its status is one of success.
inline std::optional<std::string> ErrorTextOf(const engine::HttpResponse& response) {
  if (response.failure) return response.failureText;
  if (response.status / 100 == kHttpOk / 100) return std::nullopt;
  return "HTTP status " + std::to_string(response.status);
}

}  // namespace backend
