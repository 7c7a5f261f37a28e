#include "backend/http/worker_transport.h"

#include "backend/client_log.h"
#include "backend/settings/zubeno_settings.h"

namespace backend {
namespace {

std::string_view NameOf(engine::HttpFailure failure) {
  switch (failure) {
    case engine::HttpFailure::BadRequest:
      return "SendFailure";
    case engine::HttpFailure::NameResolution:
      return "NameResolutionFailure";
    case engine::HttpFailure::Connect:
      return "ConnectFailure";
    case engine::HttpFailure::Trust:
      return "TrustFailure";
    case engine::HttpFailure::Timeout:
      return "Timeout";
    case engine::HttpFailure::TooLarge:
      return "MessageLengthLimitExceeded";
    case engine::HttpFailure::Transfer:
      break;
  }
  return "ReceiveFailure";
}

}  // namespace

engine::CertificateCheck PinnedKeyCertificateHandler(std::string publicKey) {
  return [publicKey = std::move(publicKey)](const engine::ServerCertificate& certificate) {
    return certificate.publicKey == publicKey;
  };
}

ZubenoWebRequest::ZubenoWebRequest(engine::Http& http, const ZubenoSettings& settings,
                                   const CertificateValidation& validation, const ClientLog& log,
                                   CallCompletion& completion)
    : http_(http),
      settings_(settings),
      validation_(validation),
      log_(log),
      completion_(completion) {
  if (validation.CustomCertValidationHook || validation.isPlatformCheckEnough) return;
  log.Warning(
      "Zubeno API calls will likely fail because you have not set up a HttpWebRequest certificate "
      "validation mechanism");
  log.Warning(
      "Please set a validation callback into "
      "Zubeno.Internal.ZubenoWebRequest.CustomCertValidationHook, or set "
      "Zubeno.Internal.ZubenoWebRequest.SkipCertificateValidation()");
}

void ZubenoWebRequest::MakeApiCall(SharedCall call) {
  engine::HttpRequest request =
      NewRequest(engine::HttpMethod::Post, call->FullUrl, std::move(call->Payload));
  request.headers.insert(request.headers.end(), call->RequestHeaders.begin(),
                         call->RequestHeaders.end());
  request.useSystemProxy = false;

  // The call is moved on, so that its callbacks are also destroyed on the main thread.
  worker_.Post([this, request = std::move(request),
                call = std::move(call)](const std::stop_token& stop) mutable {
    std::optional<std::string> failure = Post(request, *call, stop);
    const std::scoped_lock lock(outcomesMutex_);
    outcomes_.push_back({std::move(call), std::move(failure)});
  });
  ++pendingCalls_;
}

void ZubenoWebRequest::MakeSimpleCall(SimpleCall call) {
  simpleCalls_.remove_if([](const SimpleCallThread& other) { return other.hasEnded.load(); });
  const engine::HttpRequest request =
      NewRequest(call.method, call.fullUrl, std::move(call.payload));
  SimpleCallThread& own = simpleCalls_.emplace_back();
  own.thread = std::jthread([this, request, call, &own](const std::stop_token& stop) {
    log_.Guard([&] {
      const engine::HttpResponse response = http_.Perform(request, stop);
      if (stop.stop_requested()) return;
      const std::optional<std::string> errorText = ErrorTextOf(response);
      call.End(!errorText, errorText && response.body.empty() ? *errorText : response.body);
    });
    own.hasEnded = true;
  });
}

void ZubenoWebRequest::Update() {
  if (pendingCalls_ == 0) return;
  std::vector<Outcome> outcomes;
  {
    const std::scoped_lock lock(outcomesMutex_);
    outcomes.swap(outcomes_);
  }
  for (auto& [call, failure] : outcomes) {
    --pendingCalls_;
    failure ? completion_.Fail(*call, std::move(*failure)) : completion_.Succeed(*call);
  }
}

engine::HttpRequest ZubenoWebRequest::NewRequest(engine::HttpMethod method, std::string url,
                                                 std::string body) const {
  return {.method = method,
          .url = std::move(url),
          .headers = {{"User-Agent", "QentzEngine-Qentz; Version: " + settings_.EngineVersion}},
          .body = std::move(body),
          .timeout = std::chrono::milliseconds(settings_.staticSettings->RequestTimeout),
          .keepAlive = settings_.staticSettings->RequestKeepAlive,
          .acceptCertificate = validation_.CustomCertValidationHook};
}

std::optional<std::string> ZubenoWebRequest::Post(const engine::HttpRequest& request,
                                                  CallRequestContainer& call,
                                                  const std::stop_token& stop) const {
  try {
    const engine::HttpResponse response = http_.Perform(request, stop);
    if (!response.failure) return ProcessHttpResponse(response, call);
    return Logged(fmt::format("{}: WebException making http request to: {}",
                              NameOf(*response.failure), call.FullUrl),
                  response.failureText);
  } catch (const std::exception& exception) {
    return Logged("Unhandled exception in Post : " + call.FullUrl, exception.what());
  }
}

std::optional<std::string> ZubenoWebRequest::ProcessHttpResponse(
    const engine::HttpResponse& response, CallRequestContainer& call) const {
  if (response.status >= kFirstErrorStatus) {
    return Logged("Unhandled exception in ProcessHttpResponse : " + call.FullUrl,
                  ErrorTextOf(response).value_or(""));
  }
  if (response.status != kHttpOk) return "No response from server";
  if (response.body.empty()) return "";
  try {
    return ReadReply(response.body, call);
  } catch (const JsonError& error) {
    Logged("Unhandled exception in ProcessJsonResponse : " + call.FullUrl, error.what());
    return response.body;
  }
}

std::string ZubenoWebRequest::Logged(std::string text, std::string_view cause) const {
  log_.Exception(fmt::format("{} ({})", text, cause));
  return text;
}

}  // namespace backend
