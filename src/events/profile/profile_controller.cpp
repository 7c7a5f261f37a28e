/*
 * Applies the player's choices of avatar, frame and name, and counts the days in a row on which
 * the game was started. Construction does the daily work: it updates the streak, which may unlock
 * a frame, and then fills in a missing name. Later calls pass a choice on to the stored user and
 * emit one signal, from which views redraw themselves. Two stored flags decide whether the special
 * frames are open, and one function reads them both for the notices and for the refusal.
 */
#include "events/profile/profile_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "events/profile/name_pool.h"
#include "player/stored_dates.h"
#include "player/stored_values.h"

namespace events {
namespace {

constexpr std::string_view kLastLoginKey = "LastLoginDate";
constexpr std::string_view kDaysKey = "ConsecutiveDays";
constexpr std::string_view kStreakFrameKey = "RewardUnlockedFrame8";
constexpr std::string_view kTournamentFrameKey = "RewardUnlockedFrame7";

}  // namespace

ProfileController::ProfileController(const RuleContext& context)
    : context_(context), user_(context.preferences) {
  CheckLoginStreak();
  SetDefaultNameWhenInit();
}

int ProfileController::ConsecutiveDays() const {
  // The clamp keeps the number of days left in the notice between 0 and 15, whatever is stored.
  return std::clamp(context_.preferences.GetInt(kDaysKey), 0, TargetDays);
}

std::optional<std::string> ProfileController::LockNotice(int frame) const {
  // The stored flag decides, not the day count, so an earned frame stays open whatever the count
  // says. With 4 days done the text says 11 days left.
  if (frame == kStreakFrame && !player::GetBool(context_.preferences, kStreakFrameKey)) {
    return fmt::format("Complete a {} day login streak to unlock this item, {} days left",
                       TargetDays, TargetDays - ConsecutiveDays());
  }
  // This class reads the tournament flag but does not set it.
  if (frame == kTournamentFrame && !player::GetBool(context_.preferences, kTournamentFrameKey)) {
    return "Achieve top 1 in tournament mode to unlock this item";
  }
  return std::nullopt;
}

void ProfileController::SelectAvatar(int avatar) {
  user_.SetAvatarId(avatar);
  changed.Emit();
}

void ProfileController::SelectFrame(int frame) {
  // Checked here too, so that a caller who did not ask for the notice first cannot select a locked
  // frame.
  if (LockNotice(frame)) return;
  user_.SetFrameId(frame);
  changed.Emit();
}

void ProfileController::Rename(std::string_view name) {
  user_.SetUserName(name);
  changed.Emit();
}

void ProfileController::CheckLoginStreak() {
  engine::Preferences& preferences = context_.preferences;
  // Once the frame is earned the count has no further use, so neither it nor the login date is
  // updated again.
  if (player::GetBool(preferences, kStreakFrameKey)) return;

  player::StoredDates dates(preferences, context_.clock);
  // Cut down to midnight UTC, so that the difference to the stored day is in whole days and
  // several starts on one day count as one.
  const engine::UtcTime today = std::chrono::floor<std::chrono::days>(context_.clock.UtcNow());
  const auto lastLogin = dates.GetUtc(kLastLoginKey, player::DateForm::DayText);
  int days = ConsecutiveDays();
  // A missing date or a gap of two days or more starts again at 1. If the last login was on the
  // 10th, a start on the 11th adds a day and one on the 12th resets. A start on the same day, or
  // with the clock set back, matches neither branch and keeps the count.
  if (!lastLogin || today - *lastLogin > std::chrono::days(1)) {
    days = 1;
  } else if (today > *lastLogin) {
    ++days;
  }

  dates.Set(kLastLoginKey, player::DateForm::DayText, today);
  preferences.SetInt(kDaysKey, days);
  // Tested after the count was raised, so the start on the 15th day in a row unlocks the frame at
  // once.
  if (days >= TargetDays) player::SetBool(preferences, kStreakFrameKey, true);
  preferences.Commit();
  engine::Log("streak login : {}", days);
}

void ProfileController::SetDefaultNameWhenInit() {
  // A name that is already set is kept. No signal is emitted, which is enough because this runs
  // inside the constructor, before a listener can connect.
  if (!user_.UserName().empty()) return;
  const auto names = NamePool();
  user_.SetUserName(context_.random.Pick(names));
}

}  // namespace events
