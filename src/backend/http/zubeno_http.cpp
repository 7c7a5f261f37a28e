#include "backend/http/zubeno_http.h"

#include "backend/http/engine_transport.h"
#include "backend/models/login_facts.h"
#include "backend/text.h"

namespace backend {
namespace {

void AddCredentialHeader(AuthType authType, const ZubenoAuthenticationContext& context,
                         Headers& headers) {
  switch (authType) {
    case AuthType::LoginSession:
      return SetHeader(headers, "X-Authorization", context.ClientSessionTicket);
    case AuthType::EntityToken:
      return SetHeader(headers, "X-EntityToken", context.EntityToken);
    case AuthType::TelemetryKey:
      return SetHeader(headers, "X-TelemetryKey", context.TelemetryKey);
    case AuthType::None:
    case AuthType::PreLoginSession:
    case AuthType::DevSecretKey:
      return;
  }
}

bool HasHeader(const Headers& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const Headers::Entry& header) {
    return EqualsIgnoringCase(header.first, name);
  });
}

}  // namespace

ZubenoHttp::ZubenoHttp(engine::Http& http, ZubenoSettings& settings, ClientLog& log)
    : http_(http), settings_(settings), log_(log), sideRequests_(http) {}

void ZubenoHttp::MakeApiCall(SharedCall call) {
  if (!call->settings) call->settings = settings_.staticSettings;
  if (call->FullUrl.empty()) {
    call->FullUrl = settings_.GetFullUrl(call->ApiEndpoint, *call->settings);
  }
  InitializeHttp();
  if (call->context) KeepSecret(*call->context);
  SendEvent(*call, ApiProcessingEventType::Pre);

  std::optional<std::string> payload = call->ApiRequest->ToJson();
  if (!payload) {
    InjectInQentzThread([this, call] { Fail(*call, "The request cannot be written as JSON"); });
    return;
  }
  call->Payload = std::move(*payload);
  AddHeaders(*call);
  transport_->MakeApiCall(std::move(call));
}

void ZubenoHttp::MakeSimpleCall(SimpleCall call) {
  InitializeHttp();
  transport_->MakeSimpleCall(std::move(call));
}

void ZubenoHttp::StartRequest(engine::HttpRequest request, PolledRequests::Done done) {
  sideRequests_.Start(std::move(request), [this, done](engine::HttpResponse response) {
    log_.Guard([&] { done(std::move(response)); });
  });
}

void ZubenoHttp::InjectInQentzThread(engine::Action action) {
  if (action) injectedActions_.push_back(std::move(action));
}

void ZubenoHttp::Update() {
  sideRequests_.Update();
  if (transport_) transport_->Update();
  // Actions injected meanwhile wait: a caller who retries at once must not hold the frame for ever.
  for (std::size_t left = injectedActions_.size(); left > 0; --left) {
    const engine::Action action = std::move(injectedActions_.front());
    injectedActions_.pop_front();
    log_.Guard(action);
  }
}

void ZubenoHttp::ClearAllEvents() {
  ApiProcessingEventHandler.Clear();
  ApiProcessingErrorEventHandler.Clear();
}

void ZubenoHttp::InitializeHttp() {
  const ZubenoSharedSettings& shared = *settings_.staticSettings;
  if (shared.TitleId.empty()) {
    throw ZubenoException(ZubenoExceptionCode::TitleNotSet,
                          "You must set ZubenoSettings.TitleId before making API Calls.");
  }
  if (transport_) return;

  CallCompletion& completion = *this;
  if (shared.RequestType == WebRequestType::HttpWebRequest) {
    transport_ = std::make_unique<ZubenoWebRequest>(http_, settings_, certificateValidation, log_,
                                                    completion);
  } else {
    transport_ = std::make_unique<ZubenoQentzHttp>(http_, shared, log_, completion);
  }
}

void ZubenoHttp::AddHeaders(CallRequestContainer& call) const {
  Headers& headers = call.RequestHeaders;
  for (const auto& [name, value] : GlobalHeaderInjection) {
    if (!HasHeader(headers, name)) headers.Set(name, value);
  }
  SetHeader(headers, "X-ReportErrorAsSuccess", "true");
  SetHeader(headers, "X-ZubenoSDK", std::string(kVersionString));
  if (call.context) AddCredentialHeader(call.authType, *call.context, headers);
  SetHeader(headers, "Content-Type", "application/json");

  Headers valid;
  for (const auto& [name, value] : headers) {
    if (engine::IsValidHeader(name, value)) {
      valid.Set(name, value);
    } else {
      log_.Warning(fmt::format("Invalid header left out: {}", SerializeObject(name).value_or("")));
    }
  }
  headers = std::move(valid);
}

void ZubenoHttp::OnZubenoApiResult(CallRequestContainer& call) {
  if (const auto* token = dynamic_cast<const GetEntityTokenResponse*>(call.ApiResult.get())) {
    settings_.staticPlayer->EntityToken = token->EntityToken.value_or("");
    KeepSecret(*settings_.staticPlayer);
  } else if (const std::optional<LoginFacts> login = FindLoginFacts(*call.ApiResult)) {
    KeepSecret(login->credentials);
    static_cast<ZubenoLoginResultCommon&>(*call.ApiResult).AuthenticationContext =
        std::make_shared<ZubenoAuthenticationContext>(login->credentials);
    if (call.context) call.context->CopyFrom(login->credentials);
  }
}

void ZubenoHttp::KeepSecret(const ZubenoAuthenticationContext& context) {
  log_.AddSecret(context.ClientSessionTicket);
  log_.AddSecret(context.EntityToken);
  log_.AddSecret(context.TelemetryKey);
}

void ZubenoHttp::SendEvent(const CallRequestContainer& call, ApiProcessingEventType type) const {
  const ZubenoResultCommon* result =
      type == ApiProcessingEventType::Post ? call.ApiResult.get() : nullptr;
  log_.Guard([&] {
    ApiProcessingEventHandler.Emit({call.ApiEndpoint, type, *call.ApiRequest, result});
  });
}

void ZubenoHttp::Succeed(CallRequestContainer& call) {
  OnZubenoApiResult(call);
  log_.Guard([&] { resultCaptured.Emit(call); });
  SendEvent(call, ApiProcessingEventType::Post);
  log_.Guard([&] { call.InvokeSuccessCallback(*call.ApiResult); });
}

void ZubenoHttp::Fail(const CallRequestContainer& call, std::string text) {
  const ZubenoError error = GenerateZubenoError(call.ApiEndpoint, std::move(text), call.CustomData);
  log_.Guard([&] { ApiProcessingErrorEventHandler.Emit(*call.ApiRequest, error); });
  if (call.ErrorCallback) log_.Guard([&] { call.ErrorCallback(error); });
}

}  // namespace backend
