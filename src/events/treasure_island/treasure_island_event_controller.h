#pragma once

#include <optional>
#include <string>

#include "engine/flow/scope.h"
#include "events/rule_context.h"
#include "events/treasure_island/event_config.h"
#include "player/cache_data_utils.h"
#include "player/stored_dates.h"

namespace events {

/// The face of the event's home button.
enum class IslandState { Open, Joined, Won, CoolingDown };

/// The outcome of one level of a run. All of it is stored, and the coins paid, before it is shown.
struct IslandStep {
  /// The step just taken, from 1.
  int step = 0;
  bool isFail = false;
  int amountPlayerLeft = 0;
  /// The player's share of the pot; present when this step won the run.
  std::optional<int> rewardCoin;
};

/// Treasure Island: win seven levels in a row to share a pot with the simulated players who are
/// still left. A lost level ends the run. The store is its only state; its clock is local time.
class TreasureIslandEventController {
 public:
  static constexpr int kSteps = 7;
  static constexpr int kPlayers = 100;
  static constexpr int kPot = 10000;
  static constexpr std::chrono::minutes LoseCooldownMinutes{30};

  /// Makes the daily reset if it is due, and from then on watches the clock each second.
  explicit TreasureIslandEventController(const RuleContext& context, EventConfig config = {});

  bool IsJoiningEvent() const;
  /// Levels played in this run.
  int CurrentStep() const;
  int AmountPlayerLeft() const;

  /// Starts a run at step 0, inside the window or not.
  void Join();
  /// For a level of a run that was won or given up; does nothing outside a run. A lost step and the
  /// seventh end the run at once, and store its result. The board plays the step when the home
  /// screen is next shown.
  void NextStep(bool isFail);
  /// The player has closed the run's end. After a loss, the cooldown counts from here. A run whose
  /// end is never closed, because the game is, is closed by the next start.
  void SetEndEvent(bool isWin);

  /// Wipes the run and its result at the first call after each day's opening hour.
  void CheckAndResetDailyEventData();
  void ResetEventData();
  /// Whether the home button is there. Below the unlock level it also leaves the run.
  bool CheckEnableButtonTIEvents();
  /// Also forgets a loss whose cooldown is over.
  IslandState CheckUIButtonTreasureIsland();

  /// Whether a run has ended since the last reset.
  bool HasResult() const;
  /// True also when there is no result.
  bool IsWinLastEvent() const;
  bool IsInLoseCooldown() const;
  /// A run has been lost, and the player has yet to close its end.
  bool IsLossAwaitingClose() const;
  /// A run has ended, won or lost, and the player has yet to close its end.
  bool IsRunAwaitingClose() const;
  engine::Ticks GetRemainingCooldown() const;

  /// The end of today's opening, while it lasts.
  std::optional<engine::LocalTime> IsEventNowAvailable() const;
  /// Unlocked and inside the window, whose end it records.
  bool IsEventAvailableForOpen();
  /// Whether the last window that was found open has yet to end.
  bool IsEventActive() const;

  /// 05:12:09, without whole days; 24:00:00 outside a window.
  std::string CountdownText() const;
  /// 29:59, 0:05, then "Ready!".
  std::string LoseCooldownText() const;

  /// The run, its result or the window, other than by a step.
  engine::Signal<> changed;
  engine::Signal<const IslandStep&> stepTaken;
  /// Each second.
  engine::Signal<> ticked;

 private:
  bool IsUnlocked() const;
  engine::LocalTime TodaysOpening() const;
  std::optional<engine::LocalTime> EventEndTime() const;
  void SetIsJoiningEvent(bool isJoining);
  int AddStep();
  void CheckAmount();
  void ClearCounters();
  void ForgetExpiredLoss();
  engine::Routine Ticker();

  RuleContext context_;
  EventConfig config_;
  player::StoredDates dates_;
  /// The lose time.
  player::CacheDataUtils cacheDataUtils_;
  engine::Scope scope_;
};

}  // namespace events
