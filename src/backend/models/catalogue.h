#pragma once

#include "backend/models/common_models.h"

/// The records of the backend's other operations. The game builds and reads none of them.
namespace backend {

/// A record that keeps whatever members it reads, and writes them back.
template <class Base>
struct OpenRecord : Base {
  JsonObject members;

  void ReadMembers(const JsonObject& object, JsonStrategy) override { members = object; }
  void WriteMembers(JsonObject& object, JsonStrategy) const override { object = members; }
};

#define ZUBENO_OPEN_RECORD(Name, Base) \
  struct Name : OpenRecord<Base> {};
#include "backend/models/catalogue.inc"
#undef ZUBENO_OPEN_RECORD

// Enumerations whose members the client does not know travel as their names.
using AdActivity = std::string;
using ServerScriptRevisionOption = std::string;
using ContinentCode = std::string;
using CountryCode = std::string;
using Currency = std::string;
using EmailVerificationStatus = std::string;
using ExternalFriendSources = std::string;
using PushNotificationPlatform = std::string;
using SourceType = std::string;
using SubscriptionProviderStatus = std::string;
using TitleActivationStatus = std::string;
using TradeStatus = std::string;
using TransactionStatus = std::string;
using UserDataPermission = std::string;

}  // namespace backend
