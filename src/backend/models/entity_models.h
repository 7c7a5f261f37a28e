#pragma once

#include "backend/models/common_models.h"

/// Who a player is to the backend, and the token that proves it.
namespace backend {

ZUBENO_ENUM(IdentifiedDeviceType, Unknown, Console, ConsoleNext, DesktopCore, DesktopCoreMobile,
            Win32, android, iOS, PlayStation, Nintendo);

ZUBENO_ENUM(LoginIdentityProvider, Unknown, Zubeno, Custom, GameCenter, GooglePlay, Steam,
            ConsoleNetwork, PSN, Kongregate, Facebook, IOSDevice, AndroidDevice, Twitch,
            DesktopSignIn, GameServer, CustomServer, NintendoSwitch, FacebookInstantGames,
            OpenIdConnect, Apple, NintendoSwitchAccount, GooglePlayGames, ConsoleMobileStore);

struct EntityKey : ZubenoBaseModel {
  ZUBENO_MEMBERS((Text, Id), (Text, Type));
};

struct EntityTokenResponse : ZubenoBaseModel {
  ZUBENO_MEMBERS((Nullable<EntityKey>, Entity), (Text, EntityToken),
                 (Nullable<DateTime>, TokenExpiration));
};

struct GetEntityTokenResponse : ZubenoResultCommon {
  ZUBENO_MEMBERS((Nullable<EntityKey>, Entity), (Text, EntityToken),
                 (Nullable<DateTime>, TokenExpiration));
};

}  // namespace backend
