/*
 * Turns each client operation into a call record and sends it through the shared base with its
 * service, path and needed credential. Login takes two steps: it first asks a configured service
 * for the public IP address, then sends the login with that address in a header. A failure in
 * either step goes to the call's error callback. The other operations are sent at once and need a
 * session, so a login has to come first.
 */
#include "backend/api/client_api.h"

#include "backend/http/zubeno_http.h"
#include "backend/text.h"

namespace backend {
namespace {

constexpr std::string_view kClientIpHeader = "X-Client-IP";
constexpr std::string_view kLoginPath = "/LoginWithCustomID";

void FailLookup(const CallRequestContainer& call, const std::string& reason) {
  // Whoever gave no error callback learns nothing of the failure; without this check, calling an
  // empty `std::function` would throw.
  if (!call.ErrorCallback) return;
  // Not the record's default, `Success`: a failure must not read as one.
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
  // A title set in the request wins over the shared one. It is filled in here because the next
  // statement moves the request away.
  if (!request.TitleId) request.TitleId = settings.TitleId;
  const SharedCall call = NewCall(std::move(request), std::move(reply));

  std::string url = settings.PublicIpUrl;
  if (url.empty()) {
    // The failure goes through `InjectInQentzThread` instead of being reported directly from this
    // method. The lambda shares ownership of the call, which keeps the callback alive until then.
    Http().InjectInQentzThread([call] { FailLookup(*call, "no PublicIpUrl is configured"); });
    return;
  }
  // An address without a query gets `?format=text` added. One that already holds a `?` is used as
  // it stands and must itself yield plain text, since the whole trimmed body becomes the header's
  // value.
  if (url.find('?') == std::string::npos) url += "?format=text";
  // The lambda holds a copy of this object, so the response may arrive after the original is gone.
  // The copy shares the same credentials through its context pointer, but only refers to the HTTP
  // object, which must still exist.
  Http().StartRequest({.url = url}, [api = *this, call](const engine::HttpResponse& response) {
    const std::optional<std::string> errorText = ErrorTextOf(response);
    errorText ? FailLookup(*call, *errorText) : api.SendLogin(call, Trim(response.body));
  });
}

void ZubenoClientAPI::SendLogin(const SharedCall& call, std::string_view address) const {
  // Whatever the service said, an empty text too; a value that would end or split the header's line
  // is left out with the other headers that cannot be sent.
  SetHeader(call->RequestHeaders, kClientIpHeader, std::string(address));
  // This runs inside the response handler, long after `LoginWithCustomID` returned, so its caller
  // could no longer catch an exception. It is turned into an error for the callback, and thrown on
  // only when there is none.
  try {
    Send({"user", kLoginPath, AuthType::None}, call);
  } catch (const std::exception& exception) {
    if (!call->ErrorCallback) throw;
    call->ErrorCallback(
        GenerateZubenoError(std::string(kLoginPath), exception.what(), call->CustomData));
  }
}

void ZubenoClientAPI::ReportDeviceInfo(DeviceInfoRequest request, Reply<EmptyResponse> reply) {
  // Without a session `Send` throws `NotLoggedIn` straight to the caller, and `reply` hears
  // nothing. The same holds for the operations below.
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

// A null context is replaced by a new, empty one, because `Send` and the login queries dereference
// it unchecked. Such an object shares no login with the static API.
ZubenoClientInstanceAPI::ZubenoClientInstanceAPI(ZubenoHttp& http, SharedContext context,
                                                 std::shared_ptr<ZubenoApiSettings> settings)
    : ApiBase(http, std::move(settings),
              context ? context : std::make_shared<ZubenoAuthenticationContext>()) {}

void ZubenoClientInstanceAPI::ReportDeviceInfo(DeviceInfoRequest request,
                                               Reply<EmptyResponse> reply) {
  const SharedCall call = NewCall(std::move(request), std::move(reply));
  // The call carries its own copy of this object, so it does not depend on how long the caller
  // keeps the original.
  call->instanceApi = std::make_shared<ZubenoClientInstanceAPI>(*this);
  // The empty service leaves the shared name untouched: after `GetAccountInfo` this goes to
  // `user`, after `WritePlayerEvent` to `log`.
  Send({"", "/Client/ReportDeviceInfo", AuthType::LoginSession}, call);
}

}  // namespace backend
