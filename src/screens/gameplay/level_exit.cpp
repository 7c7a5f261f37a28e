/*
 * Carries out each way of leaving a level and charges its price to the events before the board
 * moves on. An island run decides the path: a failed one is recorded, then the shield blocks
 * presses for 0.4 seconds before the board goes home. IsLeaving reads the shield, so it holds for
 * just that wait.
 */
#include "screens/gameplay/level_exit.h"

#include "board/game_controller.h"
#include "engine/device/preferences.h"
#include "engine/scene/stage.h"
#include "events/events.h"

namespace screens {

LevelExit::LevelExit(engine::Node& layer, Context& context, board::GameController& board)
    : context_(context),
      board_(board),
      shield_(layer.AddChild().Fill()),
      scope_(layer.GetStage().GetScheduler()) {
  shield_.blocksPresses = true;
  shield_.SetActive(false);
}

bool LevelExit::IsInIslandRun() const { return context_.events.treasureIsland.IsJoiningEvent(); }

void LevelExit::GiveUpLostLevel() {
  // This stored count is apart from the event's win streak, and neither Quit nor Restart resets
  // it.
  context_.preferences.SetInt(player::CONSTANT::LogWinStreak, 0);
  DropWinStreak();
  if (IsInIslandRun()) FailIslandRun();
}

void LevelExit::Quit() {
  DropWinStreak();
  if (IsInIslandRun()) {
    FailIslandRun();
  } else {
    board_.GoHome();
  }
}

void LevelExit::Restart() {
  // Checked before the streak is touched, so ending a run this way keeps the streak, while Quit
  // drops both.
  if (IsInIslandRun()) {
    FailIslandRun();
    return;
  }
  DropWinStreak();
  board_.ReloadLevel();
}

void LevelExit::WinIslandStep() {
  context_.events.treasureIsland.NextStep(/*isFail=*/false);
  board_.GoHome();
}

void LevelExit::DropWinStreak() {
  auto& winStreak = context_.events.winStreak;
  if (winStreak.NumberCurrentWinStreak() > 0) winStreak.OnLoseLevel();
}

// The step is stored before the wait, so that closing the game meanwhile does not save the run.
void LevelExit::FailIslandRun() {
  context_.events.treasureIsland.NextStep(/*isFail=*/true);
  shield_.BringToFront();
  shield_.SetActive(true);
  scope_.Delay(kLeaveSeconds, [this] {
    shield_.SetActive(false);
    board_.GoHome();
  });
}

}  // namespace screens
