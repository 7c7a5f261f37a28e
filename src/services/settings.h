#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace services {

/// What the ad-mediation service issued for this application.
struct AdsIdConfig {
  std::string sdkKey;
  std::string interstitialId;
  std::string rewardedId;
};

/// What the attribution service issued for this application.
struct AttributionTokens {
  std::string AppToken;
  std::string purchase;
  /// By the completed level.
  std::map<int, std::string> milestones;
};

struct NoticeMessage {
  std::string title;
  std::string message;
};

/// The reminder for a player who has been away so many days.
struct OfflineDayNoticeMessage {
  int day = 0;
  std::vector<NoticeMessage> messageVariants;
};

struct Settings {
  AdsIdConfig adIds;
  /// Starts of the game, since the installation or the last purchase, before any interstitial.
  int SessionInterAds = 0;
  AttributionTokens tokens;
  std::vector<OfflineDayNoticeMessage> offlineDayNoticeMessages;
  /// The store's page for this application.
  std::string storePageUrl;
};

/// From the whole settings object. What is absent or of the wrong kind keeps its default.
Settings ReadSettings(const nlohmann::json& settings);

}  // namespace services
