#pragma once

#include "board/rules/setting.h"
#include "board/snapshot.h"

namespace board {

class Distribution;

/// Wins, losses and the ways back from a loss. The first outcome stands: a level that is won or
/// lost can be neither again until a revive has cleared the loss.
class Ending {
 public:
  Ending(const Setting& setting, Distribution& distribution);

  Outcome GetOutcome() const { return outcome_; }
  bool IsOver() const { return outcome_ != Outcome::Playing; }
  bool CanContinue() const;

  /// Pays the win at once if every cup is counted full; the popup waits for the cups to leave, and
  /// for the juice poured straight into cups to have been seen.
  void CheckWin();
  /// Whether the win is paid and its popup is still to come. The routine that waits for it is
  /// apart from the level's routines, which can thus come to rest before it.
  bool IsWinComing() const { return winRoutine_.IsRunning(); }
  /// Drains the queue places first.
  void CheckQueuePlaceCanGoHoleExit();
  /// Without a wait or a report; it gives back only a life that was spent.
  void CheatWinLevel(bool isStartGame);

  void StartActiveLoseNoSpace(int amountLeft, int idColor, float timeStart);
  void ActiveLoseBombExplode();

  void ReviveAndAddQueuePlace();
  void ReviveAfterBombExplode();
  void UseFailPack();

 private:
  /// Returns the level that was won.
  int PayWin(bool returnsLife);
  engine::Routine StartActiveWin();
  engine::Routine ShowSpill(int amountLeft, int idColor, float timeStart);
  void ShowLoss();
  void Clear2QueuePlace();
  void Resume();

  const Setting& setting_;
  Distribution& distribution_;
  Outcome outcome_ = Outcome::Playing;
  engine::Task lossRoutine_;
  engine::Task winRoutine_;
  engine::Scope winRoutines_;
};

}  // namespace board
