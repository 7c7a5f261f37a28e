#pragma once

#include "backend/models/account_models.h"

/// Logging in, and the device report that follows it.
namespace backend {

struct GetPlayerCombinedInfoRequestParams : ZubenoBaseModel {
  ZUBENO_MEMBERS((bool, GetCharacterInventories), (bool, GetCharacterList),
                 (bool, GetPlayerProfile), (bool, GetPlayerStatistics), (bool, GetTitleData),
                 (bool, GetUserAccountInfo), (bool, GetUserData), (bool, GetUserInventory),
                 (bool, GetUserReadOnlyData), (bool, GetUserVirtualCurrency),
                 (List<std::string>, PlayerStatisticNames),
                 (Nullable<PlayerProfileViewConstraints>, ProfileConstraints),
                 (List<std::string>, TitleDataKeys), (List<std::string>, UserDataKeys),
                 (List<std::string>, UserReadOnlyDataKeys));
};

struct LoginWithCustomIDRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Nullable<bool>, CreateAccount), (Text, CustomId), (Map<std::string>, CustomTags),
                 (Text, EncryptedRequest),
                 (Nullable<GetPlayerCombinedInfoRequestParams>, InfoRequestParameters),
                 (Text, PlayerSecret), (Text, TitleId));
};

struct UserSettings : ZubenoBaseModel {
  ZUBENO_MEMBERS((bool, GatherDeviceInfo), (bool, GatherFocusInfo), (bool, NeedsAttribution));
};

struct Variable : ZubenoBaseModel {
  ZUBENO_MEMBERS((Text, Name), (Text, Value));
};

struct TreatmentAssignment : ZubenoBaseModel {
  ZUBENO_MEMBERS((List<Variable>, Variables), (List<std::string>, Variants));
};

struct GetPlayerCombinedInfoResultPayload : ZubenoBaseModel {
  ZUBENO_MEMBERS((Nullable<UserAccountInfo>, AccountInfo),
                 (List<CharacterInventory>, CharacterInventories),
                 (List<CharacterResult>, CharacterList),
                 (Nullable<PlayerProfileModel>, PlayerProfile),
                 (List<StatisticValue>, PlayerStatistics), (Map<std::string>, TitleData),
                 (Map<UserDataRecord>, UserData), (std::uint32_t, UserDataVersion),
                 (List<ItemInstance>, UserInventory), (Map<UserDataRecord>, UserReadOnlyData),
                 (std::uint32_t, UserReadOnlyDataVersion), (Map<int>, UserVirtualCurrency),
                 (Map<VirtualCurrencyRechargeTime>, UserVirtualCurrencyRechargeTimes));
};

struct LoginResult : ZubenoLoginResultCommon {
  ZUBENO_MEMBERS((Nullable<EntityTokenResponse>, EntityToken),
                 (Nullable<GetPlayerCombinedInfoResultPayload>, InfoResultPayload),
                 (Nullable<DateTime>, LastLoginTime), (bool, NewlyCreated), (Text, UserId),
                 (Text, SessionTicket), (Nullable<UserSettings>, SettingsForUser),
                 (Nullable<backend::TreatmentAssignment>, TreatmentAssignment));
};

struct RegisterZubenoUserResult : ZubenoLoginResultCommon {
  ZUBENO_MEMBERS((Nullable<EntityTokenResponse>, EntityToken), (Text, ZubenoId),
                 (Text, SessionTicket), (Nullable<UserSettings>, SettingsForUser),
                 (Text, Username));
};

struct DeviceInfoRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Map<JsonValue>, Info));
};

struct EmptyResponse : ZubenoResultCommon {};

}  // namespace backend
