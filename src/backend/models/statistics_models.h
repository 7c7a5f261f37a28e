#pragma once

#include "backend/models/account_models.h"

/// Statistics and leaderboards.
namespace backend {

struct GetLeaderboardRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Map<std::string>, CustomTags), (Nullable<int>, MaxResultsCount),
                 (Nullable<PlayerProfileViewConstraints>, ProfileConstraints), (int, StartPosition),
                 (Text, StatisticName), (Nullable<int>, Version), (Text, CountryCode));
};

struct PlayerLeaderboardEntry : ZubenoBaseModel {
  ZUBENO_MEMBERS((Text, DisplayName), (Text, UserId), (int, Position),
                 (Nullable<PlayerProfileModel>, Profile), (int, StatValue), (int, AvatarId),
                 (int, FrameId), (Text, CountryCode), (Text, CountryName));
};

struct GetLeaderboardResult : ZubenoResultCommon {
  ZUBENO_MEMBERS((List<PlayerLeaderboardEntry>, Leaderboard), (Nullable<DateTime>, NextReset),
                 (int, Version));
};

struct StatisticUpdate : ZubenoBaseModel {
  ZUBENO_MEMBERS((Text, StatisticName), (int, Value), (Nullable<std::uint32_t>, Version));
};

struct UpdatePlayerStatisticsRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Map<std::string>, CustomTags), (List<StatisticUpdate>, Statistics));
};

struct UpdatePlayerStatisticsResult : ZubenoResultCommon {};

struct GetPlayerStatisticsRequest : ZubenoRequestCommon {};

struct PlayerStatistics : ZubenoBaseModel {
  ZUBENO_MEMBERS((Text, UserId), (Text, LeaderboardId), (Text, DisplayName), (int, AvatarId),
                 (int, FrameId), (Text, StatisticName), (Text, CountryCode), (Text, CountryName),
                 (int, StatValue), (int, rank), (int, countryRank));
};

struct GetPlayerStatisticsResponse : ZubenoResultCommon {
  ZUBENO_MEMBERS((Nullable<PlayerStatistics>, Player));
};

}  // namespace backend
