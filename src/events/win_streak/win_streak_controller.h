#pragma once

#include <string>
#include <vector>

#include "engine/core/wall_clock.h"
#include "engine/flow/scope.h"
#include "events/rule_context.h"
#include "events/win_streak/milestones.h"

namespace events {

/// The win streak: each won level is a point on a tower of milestones. A lost level falls back to
/// the last milestone passed, and every two days without a win cost one. Its clock is UTC.
class WinStreakController {
 public:
  static constexpr std::chrono::days limitDuration{2};
  static constexpr std::chrono::days restartDuration{7};

  /// Applies the decay that is due. The milestones, at least one, must outlive it.
  explicit WinStreakController(const RuleContext& context,
                               std::span<const Milestone> milestones = ListMilestones());

  /// From level 30, once a Treasure Island run has reached its last step.
  bool IsActiveWinStreakEvent() const;
  bool IsJoiningEventWinStreak() const;
  bool EventCompleted() const { return eventCompleted_; }
  void Join();
  /// True only the first time, when the tower explains itself.
  bool TakeFirstOpen();

  /// Both do nothing unless the event is joined and not yet complete.
  void OnWinLevel();
  void OnLoseLevel();
  /// The wins that a loss would cost; 0 unless the event is joined and not yet complete.
  int NumberCurrentWinStreak() const;

  std::span<const Milestone> Milestones() const { return milestones_; }
  int CurrentPoint() const { return currentPoint_; }
  /// The milestone that is being worked towards.
  int CurrentMilestoneIndex() const { return currentMilestoneIndex_; }
  /// The best point ever reached.
  int HighestMilestoneReached() const { return highestMilestoneReached_; }
  /// How much of the way to that milestone is behind the player, from 0 to 1.
  float ProgressTo(int milestoneIndex) const;

  bool IsClaimed(int milestoneIndex) const { return claimed_[milestoneIndex] != 0; }
  bool CanClaim(int milestoneIndex) const;
  /// Pays the milestone; false, with nothing paid, unless it can be claimed.
  bool GiveReward(int milestoneIndex);
  /// Whether any milestone can be claimed.
  bool CheckAttentionWinStreakEvent() const;

  /// Drops one milestone for each two days since the last win. A complete event does not decay.
  void CheckTimeout();
  /// Back to zero, and to be joined again. The best point stays.
  void ResetEvent();
  /// Until the next decay, or the restart of a complete event: 1d 23h 59m, then 23h 59m 59s.
  std::string CountdownText() const;

  /// Anything but the time left.
  engine::Signal<> changed;

 private:
  bool IsRunning() const { return IsJoiningEventWinStreak() && !eventCompleted_; }
  int Count() const { return static_cast<int>(milestones_.size()); }
  /// The point from which the way to that milestone starts.
  int PointBefore(int milestoneIndex) const;
  void LoadData();
  void SaveData();

  RuleContext context_;
  std::span<const Milestone> milestones_;
  int currentPoint_ = 0;
  int currentMilestoneIndex_ = 0;
  int highestMilestoneReached_ = 0;
  /// The start of the current two days.
  engine::UtcTime lastWinTime_;
  engine::UtcTime eventRestartTime_;
  bool eventCompleted_ = false;
  std::vector<int> claimed_;
  engine::Scope scope_;
};

}  // namespace events
