#include "backend/api/client_api.h"

#include <arpa/inet.h>

#include "backend/http/zubeno_http.h"
#include "backend/text.h"

namespace backend {
namespace {

constexpr std::string_view kClientIpHeader = "X-Client-IP";
constexpr std::string_view kLoginPath = "/LoginWithCustomID";

bool IsIpAddress(const std::string& text) {
  in6_addr address{};
  return text.find('\0') == std::string::npos && (inet_pton(AF_INET, text.c_str(), &address) == 1 ||
                                                  inet_pton(AF_INET6, text.c_str(), &address) == 1);
}

void FailLookup(const CallRequestContainer& call, const std::string& reason) {
  if (!call.ErrorCallback) return;
  call.ErrorCallback({.Error = ZubenoErrorCode::ConnectionError,
                      .ErrorMessage = "Failed to get client IP: " + reason,
                      .CustomData = call.CustomData});
}

}  // namespace

ZubenoClientAPI::ZubenoClientAPI(ZubenoHttp& http)
    : ApiBase(http, nullptr, http.Settings().staticPlayer) {}

void ZubenoClientAPI::LoginWithCustomID(LoginWithCustomIDRequest request,
                                        Reply<LoginResult> reply) {
  const ZubenoSharedSettings& settings = *Http().Settings().staticSettings;
  if (!request.TitleId) request.TitleId = settings.TitleId;
  const SharedCall call = NewCall(std::move(request), std::move(reply));

  std::string url = settings.PublicIpUrl;
  if (url.empty()) {
    Http().InjectInQentzThread([call] { FailLookup(*call, "no PublicIpUrl is configured"); });
    return;
  }
  if (url.find('?') == std::string::npos) url += "?format=text";
  Http().StartRequest({.url = url}, [api = *this, call](const engine::HttpResponse& response) {
    const std::optional<std::string> errorText = ErrorTextOf(response);
    errorText ? FailLookup(*call, *errorText) : api.SendLogin(call, Trim(response.body));
  });
}

void ZubenoClientAPI::SendLogin(const SharedCall& call, std::string_view address) const {
  RemoveHeader(call->RequestHeaders, kClientIpHeader);
  if (std::string text(address); IsIpAddress(text)) call->RequestHeaders.Set(kClientIpHeader, text);
  try {
    Send({"user", kLoginPath, AuthType::None}, call);
  } catch (const std::exception& exception) {
    if (!call->ErrorCallback) throw;
    call->ErrorCallback(
        GenerateZubenoError(std::string(kLoginPath), exception.what(), call->CustomData));
  }
}

void ZubenoClientAPI::ReportDeviceInfo(DeviceInfoRequest request, Reply<EmptyResponse> reply) {
  Send({"user", "/ReportDeviceInfo", AuthType::LoginSession},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoClientAPI::GetAccountInfo(GetAccountInfoRequest request,
                                     Reply<GetAccountInfoResult> reply) {
  Send({"user", "/GetAccountInfo", AuthType::LoginSession},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoClientAPI::UpdateUserTitleDisplayName(UpdateUserTitleDisplayNameRequest request,
                                                 Reply<UpdateUserTitleDisplayNameResult> reply) {
  Send({"user", "/UpdateUserTitleDisplayName", AuthType::LoginSession},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoClientAPI::UpdateUserTitleInfo(UpdateUserTitleInfoRequest request,
                                          Reply<UpdateUserTitleInfoResult> reply) {
  Send({"user", "/UpdateUserTitleInfo", AuthType::LoginSession},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoClientAPI::GetLeaderboard(GetLeaderboardRequest request,
                                     Reply<GetLeaderboardResult> reply) {
  Send({"user", "/GetLeaderboard", AuthType::LoginSession},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoClientAPI::UpdatePlayerStatistics(UpdatePlayerStatisticsRequest request,
                                             Reply<UpdatePlayerStatisticsResult> reply) {
  Send({"user", "/UpdatePlayerStatistics", AuthType::LoginSession},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoClientAPI::WritePlayerEvent(WriteClientPlayerEventRequest request,
                                       Reply<WriteEventResponse> reply) {
  Send({"log", "/WritePlayerEvent", AuthType::LoginSession},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoClientAPI::GetPlayerStatistics(GetPlayerStatisticsRequest request,
                                          Reply<GetPlayerStatisticsResponse> reply) {
  Send({"user", "/GetPlayerStatistics", AuthType::LoginSession},
       NewCall(std::move(request), std::move(reply)));
}

ZubenoClientInstanceAPI::ZubenoClientInstanceAPI(ZubenoHttp& http, SharedContext context,
                                                 std::shared_ptr<ZubenoApiSettings> settings)
    : ApiBase(http, std::move(settings),
              context ? context : std::make_shared<ZubenoAuthenticationContext>()) {}

void ZubenoClientInstanceAPI::ReportDeviceInfo(DeviceInfoRequest request,
                                               Reply<EmptyResponse> reply) {
  const SharedCall call = NewCall(std::move(request), std::move(reply));
  call->instanceApi = std::make_shared<ZubenoClientInstanceAPI>(*this);
  Send({"", "/Client/ReportDeviceInfo", AuthType::LoginSession}, call);
}

}  // namespace backend
