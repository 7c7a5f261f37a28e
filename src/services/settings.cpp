/*
 * Turns the parsed settings JSON into a plain `Settings` value, one section after another. Every
 * lookup goes through `Member`, which answers a shared null for whatever is absent. Nested lookups
 * can therefore be chained without checks, and a missing section reads as empty texts, zeros and
 * empty lists.
 */
#include "services/settings.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/saturate.h"
#include "services/analytics/attribution_tracking.h"

namespace services {
namespace {

using Json = nlohmann::json;

constexpr int kLatestReminderDay = 3650;

/// Null unless `object` is one and has the member.
const Json& Member(const Json& object, const std::string& name) {
  // Static, because the function returns a reference. `find` on anything but an object gives
  // `end()`, so the null can itself be searched again.
  static const Json kNull;
  const auto found = object.find(name);
  return found == object.end() ? kNull : *found;
}

std::string Text(const Json& object, const std::string& name) {
  const Json& value = Member(object, name);
  return value.is_string() ? value.get<std::string>() : "";
}

int Integer(const Json& object, const std::string& name) {
  const Json& value = Member(object, name);
  // Only a JSON integer counts: 2.5 or "3" gives 0.
  return value.is_number_integer() ? engine::Saturate(value.get<std::int64_t>()) : 0;
}

OfflineDayNoticeMessage ReadReminder(const Json& entry) {
  OfflineDayNoticeMessage reminder;
  // A day of -5 becomes 0, and 5000 becomes 3650.
  reminder.day = std::clamp(Integer(entry, "day"), 0, kLatestReminderDay);
  for (const Json& variant : Member(entry, "messageVariants")) {
    // A reminder that says nothing would only puzzle the player.
    NoticeMessage notice{Text(variant, "title"), Text(variant, "message")};
    if (!notice.message.empty()) reminder.messageVariants.push_back(std::move(notice));
  }
  return reminder;
}

}  // namespace

Settings ReadSettings(const Json& settings) {
  Settings read;

  const Json& ads = Member(settings, "ads");
  read.adIds = {Text(ads, "SdkKey"), Text(ads, "InterstitialId"), Text(ads, "RewardedId")};
  read.SessionInterAds = Integer(ads, "SessionInterAds");

  const Json& attribution = Member(settings, "attribution");
  read.tokens.AppToken = Text(attribution, "AppToken");
  read.tokens.purchase = Text(attribution, "PurchaseToken");
  for (const int level : kMilestoneLevels) {
    // The keys are the levels in decimal, so level 10 is read from "10". A level without a token
    // still gets an entry, an empty one.
    read.tokens.milestones[level] = Text(Member(attribution, "LevelTokens"), std::to_string(level));
  }

  for (const Json& entry : Member(settings, "reminders")) {
    read.offlineDayNoticeMessages.push_back(ReadReminder(entry));
  }
  read.storePageUrl = Text(Member(settings, "review"), "StorePageUrl");
  return read;
}

}  // namespace services
