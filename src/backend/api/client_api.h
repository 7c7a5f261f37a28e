#pragma once

#include "backend/api/api_base.h"
#include "backend/models/event_models.h"
#include "backend/models/login_models.h"
#include "backend/models/statistics_models.h"

namespace backend {

/// The operations of the player who logs in on this device, with the shared settings.
class ZubenoClientAPI : public ApiBase {
 public:
  explicit ZubenoClientAPI(ZubenoHttp& http);

  /// Looks up the device's public address first. It never throws: every failure, misuse included,
  /// reaches the error callback.
  void LoginWithCustomID(LoginWithCustomIDRequest request, Reply<LoginResult> reply);

  void ReportDeviceInfo(DeviceInfoRequest request, Reply<EmptyResponse> reply);
  void GetAccountInfo(GetAccountInfoRequest request, Reply<GetAccountInfoResult> reply);
  void UpdateUserTitleDisplayName(UpdateUserTitleDisplayNameRequest request,
                                  Reply<UpdateUserTitleDisplayNameResult> reply);
  void UpdateUserTitleInfo(UpdateUserTitleInfoRequest request,
                           Reply<UpdateUserTitleInfoResult> reply);
  void GetLeaderboard(GetLeaderboardRequest request, Reply<GetLeaderboardResult> reply);
  void UpdatePlayerStatistics(UpdatePlayerStatisticsRequest request,
                              Reply<UpdatePlayerStatisticsResult> reply);
  void WritePlayerEvent(WriteClientPlayerEventRequest request, Reply<WriteEventResponse> reply);
  void GetPlayerStatistics(GetPlayerStatisticsRequest request,
                           Reply<GetPlayerStatisticsResponse> reply);

 private:
  void SendLogin(const SharedCall& call, std::string_view address) const;
};

/// The operations of one further player, with credentials and settings of their own.
class ZubenoClientInstanceAPI : public ApiBase, public IZubenoInstanceApi {
 public:
  /// Without a context, a new empty one is used.
  explicit ZubenoClientInstanceAPI(ZubenoHttp& http, SharedContext context = {},
                                   std::shared_ptr<ZubenoApiSettings> settings = {});

  void ReportDeviceInfo(DeviceInfoRequest request, Reply<EmptyResponse> reply);
};

}  // namespace backend
