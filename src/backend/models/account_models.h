#pragma once

#include "backend/models/catalogue.h"
#include "backend/models/entity_models.h"

/// A player's account and public profile.
namespace backend {

ZUBENO_ENUM(UserOrigination, Organic, Steam, Google, Amazon, Facebook, Kongregate, GamersFirst,
            Unknown, IOS, LoadTest, Android, PSN, GameCenter, CustomId, ConsoleNetwork, Parse,
            Twitch, ServerCustomId, NintendoSwitchDeviceId, FacebookInstantGamesId, OpenIdConnect,
            Apple, NintendoSwitchAccount, GooglePlayGames, ConsoleMobileStore);

struct UserCustomIdInfo : ZubenoBaseModel {
  ZUBENO_MEMBERS((Text, CustomId));
};

struct UserTitleInfo : ZubenoBaseModel {
  ZUBENO_MEMBERS((Text, AvatarUrl), (DateTime, Created), (Text, DisplayName),
                 (Nullable<DateTime>, FirstLogin), (Nullable<bool>, isBanned),
                 (Nullable<DateTime>, LastLogin), (Nullable<UserOrigination>, Origination),
                 (Nullable<EntityKey>, TitlePlayerAccount), (int, AvatarId), (int, FrameId),
                 (Text, CountryCode), (Text, CountryName));
};

struct UserAccountInfo : ZubenoBaseModel {
  ZUBENO_MEMBERS(
      (Nullable<UserAndroidDeviceInfo>, AndroidDeviceInfo),
      (Nullable<UserAppleIdInfo>, AppleAccountInfo), (DateTime, Created),
      (Nullable<UserCustomIdInfo>, CustomIdInfo), (Nullable<UserFacebookInfo>, FacebookInfo),
      (Nullable<UserFacebookInstantGamesIdInfo>, FacebookInstantGamesIdInfo),
      (Nullable<UserGameCenterInfo>, GameCenterInfo), (Nullable<UserGoogleInfo>, GoogleInfo),
      (Nullable<UserGooglePlayGamesInfo>, GooglePlayGamesInfo),
      (Nullable<UserIosDeviceInfo>, IosDeviceInfo), (Nullable<UserKongregateInfo>, KongregateInfo),
      (Nullable<UserNintendoSwitchAccountIdInfo>, NintendoSwitchAccountInfo),
      (Nullable<UserNintendoSwitchDeviceIdInfo>, NintendoSwitchDeviceIdInfo),
      (List<UserOpenIdInfo>, OpenIdInfo), (Text, UserId),
      (Nullable<UserPrivateAccountInfo>, PrivateInfo), (Nullable<UserPsnInfo>, PsnInfo),
      (Nullable<UserServerCustomIdInfo>, ServerCustomIdInfo), (Nullable<UserSteamInfo>, SteamInfo),
      (Nullable<UserTitleInfo>, TitleInfo), (Nullable<UserTwitchInfo>, TwitchInfo),
      (Text, Username), (Nullable<UserConsoleInfo>, ConsoleInfo));
};

struct PlayerProfileViewConstraints : ZubenoBaseModel {
  ZUBENO_MEMBERS((bool, ShowAvatarUrl), (bool, ShowBannedUntil), (bool, ShowCampaignAttributions),
                 (bool, ShowContactEmailAddresses), (bool, ShowCreated), (bool, ShowDisplayName),
                 (bool, ShowExperimentVariants), (bool, ShowLastLogin), (bool, ShowLinkedAccounts),
                 (bool, ShowLocations), (bool, ShowMemberships), (bool, ShowOrigination),
                 (bool, ShowPushNotificationRegistrations), (bool, ShowStatistics),
                 (bool, ShowTags), (bool, ShowTotalValueToDateInUsd), (bool, ShowValuesToDate));
};

struct GetAccountInfoRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Text, Email), (Text, ZubenoId), (Text, TitleDisplayName), (Text, Username));
};

struct GetAccountInfoResult : ZubenoResultCommon {
  ZUBENO_MEMBERS((Nullable<UserAccountInfo>, AccountInfo));
};

struct UpdateUserTitleDisplayNameRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Map<std::string>, CustomTags), (Text, DisplayName));
};

struct UpdateUserTitleDisplayNameResult : ZubenoResultCommon {
  ZUBENO_MEMBERS((Text, DisplayName));
};

struct UpdateUserTitleInfoRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Map<std::string>, CustomTags), (Text, DisplayName), (int, AvatarId),
                 (int, FrameId));
};

struct UpdateUserTitleInfoResult : ZubenoResultCommon {
  ZUBENO_MEMBERS((Text, DisplayName), (int, AvatarId), (int, FrameId));
};

}  // namespace backend
