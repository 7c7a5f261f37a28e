#pragma once

#include <string>

namespace engine {
class Preferences;
}

namespace services {

class RemoteConfig;

/// The values that the remote configuration replaces, some seconds into a run and at any time
/// after: read them when they are needed.
struct Tuning {
  /// Starts from the store fees of the last run.
  Tuning(const engine::Preferences& preferences, int sessionInterAds);

  /// Takes the activated values key by key. The first number that is missing or unsound ends it,
  /// with false: the keys before it have taken effect, and nothing is stored.
  bool Apply(const RemoteConfig& config, engine::Preferences& preferences);

  /// Seconds of game time between an ad and the next interstitial.
  int durationLoadInterstitial = 30;
  /// Interstitials come only above this level.
  int LevelShowInter = 5;
  int SessionInterAds = 0;
  /// Not 0 when the win popup offers an ad.
  int Rewarded_Win = 0;
  /// Daily caps, as `player::DailyRewardLimit` takes them.
  int Num_Rewarded_Fail = 0;
  int Num_Rewarded_Item = 0;
  int Num_Rewarded_Life = 0;
  /// 1 when purchases are reported as the revenue of rewarded ads.
  int Purchase_To_Rewarded = 0;
  int BonusGoldAds = 0;

  /// In percent.
  int googleIapFee;
  int iosIapFee;

  std::string minVersionAndroid = "0.0";
  std::string targetVersionAndroid = "0.0";
  std::string minVersionIos = "0.0";
  std::string targetVersionIos = "0.0";
};

}  // namespace services
