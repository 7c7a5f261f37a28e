#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/errors/zubeno_error.h"
#include "backend/models/common_models.h"
#include "backend/settings/shared_settings.h"

namespace backend {

/// The credential that a call needs.
enum class AuthType {
  None,
  PreLoginSession,
  LoginSession,
  DevSecretKey,
  EntityToken,
  TelemetryKey
};

using Headers = OrderedMap<std::string>;
using ErrorCallback = std::function<void(const ZubenoError&)>;

/// How a call ends: in exactly one of the two callbacks, on the main thread, during a later frame.
/// Either may be empty. What a callback throws is logged.
template <class Result>
struct Reply {
  std::function<void(const Result&)> resultCallback;
  ErrorCallback errorCallback;
  /// Comes back in the result or the error.
  JsonValue customData;
  Headers extraHeaders;
};

/// An API object that is bound to one player.
class IZubenoInstanceApi {
 public:
  virtual ~IZubenoInstanceApi() = default;
};

/// One call in flight. It belongs to one thread at a time; a worker leaves `settings` and `context`
/// alone, since the main thread goes on using them.
struct CallRequestContainer {
  std::string ApiEndpoint;
  /// Built from `ApiEndpoint` unless given.
  std::string FullUrl;
  AuthType authType = AuthType::None;
  Headers RequestHeaders;
  std::string Payload;
  std::shared_ptr<const ZubenoRequestCommon> ApiRequest;
  /// Of the call's result type; empty until the reply is read into it.
  std::unique_ptr<ZubenoResultCommon> ApiResult;
  std::function<void(const ZubenoResultCommon&)> InvokeSuccessCallback;
  backend::ErrorCallback ErrorCallback;
  JsonValue CustomData;
  /// The shared settings unless given.
  std::shared_ptr<ZubenoApiSettings> settings;
  SharedContext context;
  std::shared_ptr<IZubenoInstanceApi> instanceApi;
};

using SharedCall = std::shared_ptr<CallRequestContainer>;

template <class Request, class Result>
SharedCall NewCall(Request request, Reply<Result> reply) {
  auto call = std::make_shared<CallRequestContainer>();
  call->RequestHeaders = std::move(reply.extraHeaders);
  call->ApiRequest = std::make_shared<Request>(std::move(request));
  call->ApiResult = std::make_unique<Result>();
  call->InvokeSuccessCallback =
      [callback = std::move(reply.resultCallback)](const ZubenoResultCommon& result) {
        if (callback) callback(static_cast<const Result&>(result));
      };
  call->ErrorCallback = std::move(reply.errorCallback);
  call->CustomData = std::move(reply.customData);
  return call;
}

/// Header names have no letter case, so this replaces the name in any spelling.
void SetHeader(Headers& headers, std::string_view name, std::string value);
void RemoveHeader(Headers& headers, std::string_view name);

/// Reads a reply's envelope and, when its code is 200, its data into `ApiResult`. Gives nothing on
/// success, else the text to make the call's error from. Safe on a worker thread.
/// Throws `JsonError` when the reply is no envelope or its data does not fit.
std::optional<std::string> ReadReply(const std::string& reply, CallRequestContainer& call);

}  // namespace backend
