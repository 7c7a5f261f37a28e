/*
 * Counts the rewarded ads used for one purpose in the preferences store, under a day key and a
 * count key that the purpose selects. `CheckDay` sets the count to 0 when the day has changed;
 * `UsesToday` and `Offer` only read, so they show the count of the day last checked.
 */
#include "player/daily_reward_limit.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/saturate.h"
#include "engine/device/preferences.h"

namespace player {
namespace {

struct Allowance {
  std::string_view dayKey;
  std::string_view countKey;
  /// Whether a use is booked on the day on which it happens, or on the day last checked.
  bool stampsEachUse;
};

/// By `RewardedPurpose`.
constexpr std::array<Allowance, 5> kAllowances{{
    {"LastUseRewardBooster1", "UsesRewardBooster1Today", true},
    {"LastUseRewardBooster2", "UsesRewardBooster2Today", true},
    {"LastUseRewardBooster3", "UsesRewardBooster3Today", true},
    {"LastUseRewardRevive", "UsesRewardReviveToday", false},
    {"LastUseRewardLife", "UsesRewardLifeToday", false},
}};

const Allowance& AllowanceOf(RewardedPurpose purpose) {
  return kAllowances[static_cast<int>(purpose)];
}

}  // namespace

void DailyRewardLimit::CheckDay() {
  const Allowance& allowance = AllowanceOf(purpose_);
  const std::string today =
      StoredDates(preferences_, clock_).Format(DateForm::DayStamp, clock_.LocalNow());
  if (preferences_.GetString(allowance.dayKey) == today) return;
  preferences_.SetString(allowance.dayKey, today);
  preferences_.SetInt(allowance.countKey, 0);
}

int DailyRewardLimit::UsesToday() const {
  return std::max(0, preferences_.GetInt(AllowanceOf(purpose_).countKey));
}

void DailyRewardLimit::RecordUse() {
  const Allowance& allowance = AllowanceOf(purpose_);
  // With the stamp, the first use after midnight makes the count 1; without it, the use adds to
  // the count of the day last checked.
  if (allowance.stampsEachUse) CheckDay();
  preferences_.SetInt(allowance.countKey, engine::SaturatingAdd(UsesToday(), 1));
}

std::optional<AdOffer> DailyRewardLimit::Offer(int cap) const {
  if (cap < kNoAds) return std::nullopt;
  if (cap == kNoLimit) return AdOffer{.isShown = true};
  if (cap == kNoAds || UsesToday() >= cap) return AdOffer{.isShown = false};
  // A cap of 3 after 1 use gives "2/3"; used-up allowances have already returned above.
  return AdOffer{.isShown = true, .allowance = fmt::format("{}/{}", cap - UsesToday(), cap)};
}

}  // namespace player
