#pragma once

#include <optional>
#include <string>

#include "player/booster.h"
#include "player/stored_dates.h"

namespace player {

/// What a rewarded ad is watched for. Each purpose has an allowance of its own.
enum class RewardedPurpose { AddQueuePlace, GetHumanAroundHole, GetHumanSameColor, Revive, Life };

constexpr RewardedPurpose PurposeOf(Booster booster) {
  return static_cast<RewardedPurpose>(IndexOf(booster));
}

/// How a popup shows its ad button.
struct AdOffer {
  bool isShown = false;
  /// What is left of the day's allowance, as in "2/3"; empty when there is no limit.
  std::string allowance;

  bool operator==(const AdOffer&) const = default;
};

/// The rewarded ads that one purpose allows in a local day. The store is its only state, so any
/// number of popups may each have one for the same purpose.
class DailyRewardLimit {
 public:
  static constexpr int kNoLimit = 0;
  static constexpr int kNoAds = -1;

  DailyRewardLimit(engine::Preferences& preferences, const engine::WallClock& clock,
                   RewardedPurpose purpose)
      : preferences_(preferences), clock_(clock), purpose_(purpose) {}

  /// Starts the count afresh when the stored day is not today. A popup calls it when it is first
  /// enabled, not at each opening.
  void CheckDay();
  int UsesToday() const;
  /// Counts an ad whose reward was granted.
  void RecordUse();

  /// The button under a cap of so many ads a day, `kNoLimit` or `kNoAds`. Nothing for any other
  /// cap: the button stays as it was.
  std::optional<AdOffer> Offer(int cap) const;

 private:
  engine::Preferences& preferences_;
  const engine::WallClock& clock_;
  RewardedPurpose purpose_;
};

}  // namespace player
