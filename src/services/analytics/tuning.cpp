/*
 * Fills Tuning from text through tables that pair a key's name with a pointer to the field it
 * sets. Construction reads the two store fees from preferences. Apply then parses the remote
 * numbers one by one, writing each field as it goes, and copies the numbers to preferences only
 * after all of them have parsed, which is how the fees reach the next construction. The versions
 * come last and cannot fail.
 */
#include "services/analytics/tuning.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "services/providers/remote_config.h"

namespace services {
namespace {

// The member pointer lets one loop fill or store fields of the same type, so a new value needs a
// table row and no new code.
template <class Value>
struct Key {
  std::string_view name;
  Value Tuning::*field;
};

// The order matters when a value is bad: Apply stops there, with the rows above already written to
// their fields and the rows below untouched.
constexpr Key<int> kRemoteNumbers[] = {
    {"time_watchads", &Tuning::durationLoadInterstitial},
    {"rewarded_win", &Tuning::Rewarded_Win},
    {"level_show_inter", &Tuning::LevelShowInter},
    {"num_rewarded_fail", &Tuning::Num_Rewarded_Fail},
    {"num_rewarded_item", &Tuning::Num_Rewarded_Item},
    {"num_rewarded_life", &Tuning::Num_Rewarded_Life},
    {"purchase_to_rewarded", &Tuning::Purchase_To_Rewarded},
    {"google_fee", &Tuning::googleIapFee},
    {"apple_fee", &Tuning::iosIapFee},
};

constexpr Key<std::string> kRemoteVersions[] = {
    {"min_version_android", &Tuning::minVersionAndroid},
    {"target_version_android", &Tuning::targetVersionAndroid},
    {"min_version_ios", &Tuning::minVersionIos},
    {"target_version_ios", &Tuning::targetVersionIos},
};

// Shared by the constructor and the table of stored numbers, so that a fee is read back under the
// name it was written with. The remote keys for the fees are spelled differently.
constexpr std::string_view kGoogleFeeKey = "GoogleFee";
constexpr std::string_view kIosFeeKey = "IosFee";
constexpr int kDefaultFee = 15;

/// Only the fees are ever read back.
constexpr Key<int> kStoredNumbers[] = {
    {kGoogleFeeKey, &Tuning::googleIapFee},
    {kIosFeeKey, &Tuning::iosIapFee},
    {"bonus_gold_ads", &Tuning::BonusGoldAds},
    {"rewarded_win", &Tuning::Rewarded_Win},
    {"LevelShowInter", &Tuning::LevelShowInter},
    {"SessionInterAds", &Tuning::SessionInterAds},
    {"Num_Rewarded_Fail", &Tuning::Num_Rewarded_Fail},
    {"Num_Rewarded_Item", &Tuning::Num_Rewarded_Item},
    {"Num_Rewarded_Life", &Tuning::Num_Rewarded_Life},
    {"Purchase_To_Rewarded", &Tuning::Purchase_To_Rewarded},
};

/// A decimal number, with any blanks around it, cut toward zero.
std::optional<int> ParseNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Empty or blank text is no number. A key with neither a value nor a default arrives here as
  // empty text.
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
  // std::from_chars takes a leading minus but no plus, so one plus is dropped. "+-5" keeps its
  // plus and is therefore refused below instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  double number = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, number);
  // The number must use up the whole text: "12abc" parses as 12 but stops at the "a", and is
  // refused.
  if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;

  using Limits = std::numeric_limits<int>;
  // "2.9" gives 2 and "-2.9" gives -2. The range is checked before the cast, because converting a
  // double that int cannot hold is undefined behaviour.
  number = std::trunc(number);
  const bool fits = number >= Limits::min() && number <= Limits::max();  // False for NaN too.
  return fits ? std::optional(static_cast<int>(number)) : std::nullopt;
}

}  // namespace

Tuning::Tuning(const engine::Preferences& preferences, int sessionInterAds)
    : SessionInterAds(sessionInterAds),
      googleIapFee(preferences.GetInt(kGoogleFeeKey, kDefaultFee)),
      iosIapFee(preferences.GetInt(kIosFeeKey, kDefaultFee)) {}

bool Tuning::Apply(const RemoteConfig& config, engine::Preferences& preferences) {
  for (const Key<int>& key : kRemoteNumbers) {
    const std::optional<int> number = ParseNumber(config.GetValue(key.name));
    if (!number) {
      engine::LogWarning("The remote value \"{}\" is missing or not a number", key.name);
      return false;
    }
    this->*key.field = *number;
  }

  // Stored as a float, which is why it stands apart from the table of ints.
  preferences.SetFloat("time_watchads", static_cast<float>(durationLoadInterstitial));
  for (const Key<int>& key : kStoredNumbers) preferences.SetInt(key.name, this->*key.field);

  for (const Key<std::string>& key : kRemoteVersions) {
    const std::string version = config.GetValue(key.name);
    // An empty version also replaces one taken by an earlier call, going back to the field's
    // initial "0.0".
    this->*key.field = version.empty() ? "0.0" : version;
  }
  return true;
}

}  // namespace services
