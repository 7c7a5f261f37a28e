/*
 * Keeps the points, the current milestone and the claims of a win streak, and stores them in the
 * preferences. Wins and losses move the point, and CheckTimeout takes milestones away for time
 * without a win; it runs at construction, on a loss and when the panel opens. A check in each
 * frame restarts a complete event once its waiting time is over. Changes to the progress end in
 * SaveData, which also emits `changed`, so the members must agree with each other before it is
 * called.
 */
#include "events/win_streak/win_streak_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/device/preferences.h"
#include "player/game_resource_data.h"
#include "player/stored_dates.h"
#include "player/stored_values.h"
#include "player/text_formats.h"

namespace events {
namespace {

namespace CONSTANT = player::CONSTANT;
using player::DateForm;

// Saved progress is found under these exact strings; with a changed one, existing progress reads
// as absent.
constexpr std::string_view kJoinedKey = "IsJoiningEventWinStreak";
constexpr std::string_view kFirstOpenKey = "FirstOpenWinStreakEvent";
constexpr std::string_view kPointKey = "WS_currentPoint";
constexpr std::string_view kIndexKey = "WS_currentMilestoneIndex";
constexpr std::string_view kLastWinKey = "WS_lastWinTime";
constexpr std::string_view kCompletedKey = "WS_eventCompleted";
constexpr std::string_view kRestartKey = "WS_eventRestartTime";
// Holds points, not a milestone index: the best value reached by `currentPoint_`.
constexpr std::string_view kBestKey = "WS_highestMilestoneReached";
constexpr std::string_view kClaimedKey = "WS_StageClaimedMilestones";

}  // namespace

WinStreakController::WinStreakController(const RuleContext& context,
                                         std::span<const Milestone> milestones)
    : context_(context), milestones_(milestones), scope_(context.scheduler) {
  // Loading has to come first, as the decay is worked out from the stored time of the last win.
  LoadData();
  CheckTimeout();
  // The reset clears both flags tested here, so it runs once for each completion.
  scope_.EveryFrame([this](float) {
    if (eventCompleted_ && IsJoiningEventWinStreak() &&
        context_.clock.UtcNow() > eventRestartTime_) {
      ResetEvent();
    }
  });
}

bool WinStreakController::IsActiveWinStreakEvent() const {
  return context_.wallet.Currentlevel() >= CONSTANT::LevelUnlockWinStreakEvent &&
         context_.preferences.GetInt(CONSTANT::FirstWinTreasureIsland) != 0;
}

bool WinStreakController::IsJoiningEventWinStreak() const {
  return player::GetBool(context_.preferences, kJoinedKey);
}

void WinStreakController::Join() {
  player::SetBool(context_.preferences, kJoinedKey, true);
  // Joining skips SaveData, so it has to announce the change itself.
  changed.Emit();
}

bool WinStreakController::TakeFirstOpen() {
  // The question uses up its own answer: the mark is stored at once, so call this only when the
  // introduction will really be shown.
  if (context_.preferences.GetInt(kFirstOpenKey) != 0) return false;
  context_.preferences.SetInt(kFirstOpenKey, 1);
  return true;
}

void WinStreakController::OnWinLevel() {
  if (!IsRunning()) return;
  ++currentPoint_;
  lastWinTime_ = context_.clock.UtcNow();
  highestMilestoneReached_ = std::max(highestMilestoneReached_, currentPoint_);
  // One comparison is enough because a win adds a single point. The tenth point at index 2 meets
  // the target of 10 and moves the index to 3. On the last milestone the index stays where it is,
  // so it remains valid for lookups after completion.
  if (currentPoint_ >= milestones_[currentMilestoneIndex_].TargetLevel) {
    if (currentMilestoneIndex_ + 1 < Count()) {
      ++currentMilestoneIndex_;
    } else {
      eventCompleted_ = true;
      eventRestartTime_ = lastWinTime_ + restartDuration;
      engine::Log("Event Completed! Restart after 7 days.");
    }
  }
  SaveData();
}

void WinStreakController::OnLoseLevel() {
  if (!IsRunning()) return;
  // With 18 points on the way from 15 to 22, a loss leads back to 15. The time of the last win is
  // left alone, so losing does not buy more time, and any decay already due is applied next.
  currentPoint_ = PointBefore(currentMilestoneIndex_);
  CheckTimeout();
  SaveData();
  engine::Log("Lose! Reset point to nearest milestone: {}", currentPoint_);
}

int WinStreakController::NumberCurrentWinStreak() const {
  // At 18 points on the way from 15 this gives 3. The lower bound covers a stored point below the
  // start of its milestone, since the two are loaded independently.
  return IsRunning() ? std::max(0, currentPoint_ - PointBefore(currentMilestoneIndex_)) : 0;
}

int WinStreakController::PointBefore(int milestoneIndex) const {
  return milestoneIndex == 0 ? 0 : milestones_[milestoneIndex - 1].TargetLevel;
}

float WinStreakController::ProgressTo(int milestoneIndex) const {
  if (eventCompleted_ || milestoneIndex < currentMilestoneIndex_) return 1;
  if (milestoneIndex > currentMilestoneIndex_) return 0;
  const int from = PointBefore(milestoneIndex);
  // Targets must rise strictly, or this length would be zero and the division below would fail to
  // give a fraction.
  const int length = milestones_[milestoneIndex].TargetLevel - from;
  return static_cast<float>(std::clamp(currentPoint_ - from, 0, length)) /
         static_cast<float>(length);
}

bool WinStreakController::CanClaim(int milestoneIndex) const {
  // Tests the points and not the index, so an unclaimed floor that was lost to decay must be
  // reached again first. Neither joining nor completion matters here: rewards stay open after the
  // last win until the reset.
  return !IsClaimed(milestoneIndex) && currentPoint_ >= milestones_[milestoneIndex].TargetLevel;
}

bool WinStreakController::GiveReward(int milestoneIndex) {
  if (!CanClaim(milestoneIndex)) return false;
  // Marked before the payment, so that anything asking during it already finds the milestone
  // claimed.
  claimed_[milestoneIndex] = 1;
  PayClaim(context_, milestones_[milestoneIndex].reward);
  SaveData();
  return true;
}

bool WinStreakController::CheckAttentionWinStreakEvent() const {
  for (int index = 0; index < Count(); ++index) {
    if (CanClaim(index)) return true;
  }
  return false;
}

void WinStreakController::CheckTimeout() {
  // Counts whole periods of two days; five days give 2 steps. A last win that lies ahead of the
  // clock gives none, so nothing decays.
  const int steps = engine::Saturate((context_.clock.UtcNow() - lastWinTime_) / limitDuration);
  if (eventCompleted_ || steps <= 0) return;
  engine::Log("steps   :  {}", steps);
  // Example: at index 3 with 12 points, one step leads to index 2 and 10 points. The next win
  // makes 11, which meets the target of 10 and moves the index back to 3.
  currentMilestoneIndex_ = std::max(0, currentMilestoneIndex_ - steps);
  // Unlike a loss, this lands on the milestone now worked towards: the next win passes it.
  currentPoint_ = currentMilestoneIndex_ == 0 ? 0 : milestones_[currentMilestoneIndex_].TargetLevel;
  engine::Log("Timeout! Down {} step(s), now at milestone {}", steps, currentPoint_);
  // Moves on by the periods charged rather than to the present, so the remainder counts: after
  // five days, one day of the next period is already used up.
  lastWinTime_ += steps * limitDuration;
  SaveData();
}

void WinStreakController::ResetEvent() {
  currentPoint_ = 0;
  currentMilestoneIndex_ = 0;
  eventCompleted_ = false;
  lastWinTime_ = context_.clock.UtcNow();
  // Must precede SaveData, whose signal makes the panel look at this flag to decide whether to
  // close.
  player::SetBool(context_.preferences, kJoinedKey, false);
  std::ranges::fill(claimed_, 0);
  SaveData();
  engine::Log("WinStreak100 Event Restarted!");
}

std::string WinStreakController::CountdownText() const {
  // The same moment that CheckTimeout or the restart check goes by, so the text and the rule
  // agree.
  const engine::UtcTime end = eventCompleted_ ? eventRestartTime_ : lastWinTime_ + limitDuration;
  const player::DurationParts left = player::SplitDuration(end - context_.clock.UtcNow());
  if (left.days > 0) return fmt::format("{}d {}h {}m", left.days, left.hours, left.minutes);
  return fmt::format("{}h {}m {}s", left.hours, left.minutes, left.seconds);
}

void WinStreakController::LoadData() {
  const engine::Preferences& preferences = context_.preferences;
  const player::StoredDates dates(context_.preferences, context_.clock);
  const int top = milestones_.back().TargetLevel;
  // Stored numbers are forced into the range of the present tower, because the index is used for
  // lookups without another check.
  currentPoint_ = std::clamp(preferences.GetInt(kPointKey), 0, top);
  currentMilestoneIndex_ = std::clamp(preferences.GetInt(kIndexKey), 0, Count() - 1);
  highestMilestoneReached_ = std::clamp(preferences.GetInt(kBestKey), 0, top);
  // Standing on the top point counts as complete even if the flag was not stored.
  eventCompleted_ = player::GetBool(preferences, kCompletedKey) || currentPoint_ == top;
  // Without a stored time the two days start now, so a new player loses nothing.
  lastWinTime_ = dates.GetUtc(kLastWinKey, DateForm::Binary).value_or(context_.clock.UtcNow());
  // The fallback lies in the past: a joined, complete event without a stored restart time restarts
  // at the next frame check.
  eventRestartTime_ = dates.GetUtc(kRestartKey, DateForm::Binary).value_or(player::kMinimumDate);
  claimed_ = player::GetIntArray(preferences, kClaimedKey, 0, Count());
  // A damaged array reads as empty, and one of another tower is of another length.
  claimed_.resize(Count(), 0);
}

void WinStreakController::SaveData() {
  engine::Preferences& preferences = context_.preferences;
  player::StoredDates dates(preferences, context_.clock);
  preferences.SetInt(kPointKey, currentPoint_);
  preferences.SetInt(kIndexKey, currentMilestoneIndex_);
  preferences.SetInt(kBestKey, highestMilestoneReached_);
  player::SetBool(preferences, kCompletedKey, eventCompleted_);
  dates.Set(kLastWinKey, DateForm::Binary, lastWinTime_);
  dates.Set(kRestartKey, DateForm::Binary, eventRestartTime_);
  player::SetIntArray(preferences, kClaimedKey, claimed_);
  // Comes last, so listeners that read the controller in response find it fully updated and
  // stored.
  changed.Emit();
}

}  // namespace events
