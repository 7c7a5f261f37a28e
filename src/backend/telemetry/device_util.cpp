/*
 * Acts on what the backend answers to a login. Call results arrive through the resultCaptured
 * signal; when one holds login facts, the device report goes out and a screen time session starts,
 * each if the answer and the settings allow it. From then on Update counts down to the next batch,
 * while focus and quit events go straight to the tracker. Both paths ask IsCollectingFocusTime
 * first, so one flag in the shared settings silences them.
 */
#include "backend/telemetry/device_util.h"

#include "backend/api/client_api.h"
#include "backend/http/zubeno_http.h"
#include "backend/models/login_facts.h"
#include "backend/telemetry/device_report.h"

namespace backend {
namespace {

constexpr float kDelayBetweenBatches = 5.0f;

}  // namespace

ZubenoDeviceUtil::ZubenoDeviceUtil(ZubenoHttp& http, const engine::WallClock& clock,
                                   const engine::SystemInfo& system,
                                   const ZubenoDataGatherer& gatherer, const ClientLog& log)
    : http_(http),
      gatherer_(gatherer),
      log_(log),
      screenTimeTracker_(http, clock, system, log),
      onResult_(http.resultCaptured.Connect(
          [this](const CallRequestContainer& call) { OnZubenoLogin(call); })) {}

void ZubenoDeviceUtil::Update(float unscaledDeltaTime) {
  if (!secondsToNextBatch_) return;
  *secondsToNextBatch_ -= unscaledDeltaTime;
  // SendScreenTimeEvents sets the full delay anew and drops any overshoot: at 0.25 seconds a
  // frame, a batch is due every 20 frames.
  if (*secondsToNextBatch_ <= 0) SendScreenTimeEvents();
}

void ZubenoDeviceUtil::OnApplicationFocus(bool isFocused) {
  if (IsCollectingFocusTime()) screenTimeTracker_.OnApplicationFocus(isFocused);
}

void ZubenoDeviceUtil::OnApplicationQuit() {
  if (IsCollectingFocusTime()) screenTimeTracker_.Send();
}

void ZubenoDeviceUtil::OnZubenoLogin(const CallRequestContainer& call) {
  const std::optional<LoginFacts> login = FindLoginFacts(*call.ApiResult);
  if (!login) return;
  if (login->settingsForUser.GatherDeviceInfo && !call.settings->DisableDeviceInfo) {
    // A report that is refused must not keep the answer about screen time from being obeyed.
    log_.Guard([&] { SendDeviceInfoToZubeno(call); });
  }

  const ZubenoAuthenticationContext& player = login->credentials;
  if (!login->settingsForUser.GatherFocusInfo || player.EntityId.empty() ||
      player.EntityType.empty()) {
    call.settings->DisableFocusTimeCollection = true;
    return;
  }
  screenTimeTracker_.ClientSessionStart(player.EntityId, player.EntityType, player.ZubenoId);
  SendScreenTimeEvents();
}

void ZubenoDeviceUtil::SendDeviceInfoToZubeno(const CallRequestContainer& login) {
  DeviceInfoRequest request;
  request.Info = gatherer_.Info();
  // The report is about the player who has just logged in, who need not be the shared one.
  request.AuthenticationContext = login.context;
  const Reply<EmptyResponse> reply{.errorCallback = [&log = log_](const ZubenoError& error) {
    log.Info("OnGatherFail: " + error.GenerateErrorReport());
  }};

  // A login made without an instance leaves the pointer null; the cast then gives null too, and
  // the report goes through the static API.
  if (auto* instance = dynamic_cast<ZubenoClientInstanceAPI*>(login.instanceApi.get())) {
    instance->ReportDeviceInfo(std::move(request), reply);
  } else {
    ZubenoClientAPI(http_).ReportDeviceInfo(std::move(request), reply);
  }
}

void ZubenoDeviceUtil::SendScreenTimeEvents() {
  // Cleared first, so that when collection has been switched off the countdown stays empty and
  // Update does nothing until another login.
  secondsToNextBatch_.reset();
  if (!IsCollectingFocusTime()) return;
  screenTimeTracker_.Send();
  secondsToNextBatch_ = kDelayBetweenBatches;
}

bool ZubenoDeviceUtil::IsCollectingFocusTime() const {
  return http_.IsInitialized() && !http_.Settings().staticSettings->DisableFocusTimeCollection;
}

}  // namespace backend
