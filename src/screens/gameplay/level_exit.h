#pragma once

#include "engine/scene/node.h"
#include "screens/context.h"

namespace board {
class GameController;
}

namespace screens {

/// The ways out of a level, and what each means for the events.
class LevelExit {
 public:
  /// From giving up a Treasure Island run until the home screen.
  static constexpr float kLeaveSeconds = 0.4f;

  /// While it waits, it blocks the presses on `layer`.
  LevelExit(engine::Node& layer, Context& context, board::GameController& board);

  bool IsInIslandRun() const;
  /// A failed run is on its way home.
  bool IsLeaving() const { return shield_.IsActive(); }

  /// The price of a lost level: the count of wins, the win streak and a Treasure Island run. Only
  /// the end of a run leaves the level.
  void GiveUpLostLevel();
  /// Home, at the cost of the win streak and of a run.
  void Quit();
  /// The same level again, at the cost of the win streak; but a run ends instead.
  void Restart();
  /// Home, where the run takes its next step.
  void WinIslandStep();

 private:
  void DropWinStreak();
  void FailIslandRun();

  Context& context_;
  board::GameController& board_;
  engine::Node& shield_;
  engine::Scope scope_;
};

}  // namespace screens
