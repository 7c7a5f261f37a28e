/*
 * Turns a tap into a move: a flood finds the groups, their characters set off, and the seats are
 * settled in the same call, so a win or loss is decided while they still walk. A routine runs
 * alongside for the hole's blades and sound, and at the first arrival it sweeps locks, closed
 * counts, layers, ice and bombs.
 */
#include "board/rules/moves.h"

#include <algorithm>

#include "board/effects/effect_pools.h"
#include "board/level_data.h"
#include "board/pieces/hole_view.h"
#include "board/pieces/human.h"
#include "board/rules/distribution.h"
#include "board/rules/ending.h"
#include "board/rules/path_search.h"
#include "board/rules/sweeps.h"
#include "board/rules/timeline.h"
#include "player/constants.h"
#include "ui/sound_controller.h"

namespace board {
namespace {

using namespace player::CONSTANT;

// The blades begin to wind down this long before the last arrival.
constexpr float kWindDownLead = 0.8f;
constexpr float kShortMoveSeconds = 0.7f;

}  // namespace

void Moves::CheckPathsToHoleForEachHuman(Hole& hole) {
  Grid& grid = setting_.level.grid;
  CalculateCellCost(grid, hole);
  const Groups groups = GetListGroupHumanCanMove(grid, hole);
  // A tap that moves nobody costs nothing; it is only noted, until a move that succeeds clears the
  // notes.
  if (groups.empty()) {
    hole.view.AddAnimPunchToSequence();
    sweeps_.AddHoleClicked(hole);
    return;
  }

  const std::vector<int> costs = SendOff(hole, groups);
  const auto arrival = [&grid](int cost) {
    return grid.SecondsPerCell() * static_cast<float>(cost) + TimeHumanJump;
  };
  // The costs are in rising order, so the front is the first arrival and the back the last.
  const float timeStart = arrival(costs.front());
  const int colorId = hole.SearchColor();
  setting_.routines.Start(
      StartCheckHoleExit(hole, timeStart, arrival(costs.back()), CountHumans(groups)));

  const int amountLeft = distribution_.CheckHoleExit(timeStart, colorId, costs);
  if (amountLeft > 0) {
    ending_.StartActiveLoseNoSpace(amountLeft, colorId, timeStart);
  } else {
    ending_.CheckWin();
  }
}

std::vector<int> Moves::SendOff(Hole& hole, const Groups& groups) {
  Grid& grid = setting_.level.grid;
  std::vector<int> costs;
  for (GroupHuman* group : groups) {
    for (std::size_t k = 0; k < group->humans.size(); ++k) {
      Human* human = group->humans[k];
      // The path is copied out of the cells now, because the next tap's flood clears the links
      // while this character may still be walking. Every second character has a sound.
      Human::Walk walk{grid, hole.view, setting_.effects, PathToHole(grid, human->Index()),
                       /*isHaveSfx=*/k % 2 == 0};
      costs.push_back(static_cast<int>(walk.pathToHole.size()));
      timeline_.AddActionGame(0, [this, human, walk = std::move(walk)]() mutable {
        setting_.routines.Start(human->MoveAlongPath(std::move(walk)));
      });
    }
    group->FreeCells(grid);
    // Marks the group as taken, so a hole that still lists it will not pick it again.
    group->isCanMove = true;
    // Other holes keep it listed until this move's sweep, so their bombs still count it there.
    std::erase(hole.Candidates(), group);
  }
  // Groups come by the sum of their costs, which does not order single characters: a group of sum
  // 12 may hold a nearer one than a group of sum 10. CheckHoleExit needs them in rising order.
  std::ranges::stable_sort(costs);
  return costs;
}

engine::Routine Moves::StartCheckHoleExit(Hole& hole, float timeStart, float timeEnd,
                                          int amountHuman) {
  ui::SoundController& sound = setting_.effects.sound;
  // The cells just freed may have opened a way for holes that were blocked.
  sweeps_.ResetHolesClicked();
  if (!hole.audioSourceHole) hole.audioSourceHole = &sound.AddSource(hole.view.GetNode());
  sound.PlaySfxLoopHole(hole.audioSourceHole, 1);
  hole.view.SetTrigger(Trigger_HoleActive);
  if (hole.ClosedHole > 0) hole.IsHoleClosedWorking = true;
  setting_.level.CheckListTunnel();
  sweeps_.CheckGroupHumanSecretCanUnlock();

  // With arrivals from 1.5 s to 2 s the blades slow at 1.2 s and the sweeps start 0.3 s later. A
  // last arrival before 0.8 s gives 0, so they slow at once.
  const float windDown = std::max(0.0f, timeEnd - kWindDownLead);
  co_await engine::Seconds(windDown);
  hole.view.SetTrigger(timeEnd < kShortMoveSeconds ? Trigger_HoleSlowStopShort
                                                   : Trigger_HoleSlowStop);
  ui::SoundController::StopSfxLoopHole(hole.audioSourceHole);
  co_await engine::Seconds(timeStart - windDown);

  // The countdowns spread their steps over this time to keep pace with the arrivals.
  const float spread = timeEnd - timeStart;
  sweeps_.CheckHoleLock(hole);
  sweeps_.StartMinusClosedHole(hole, amountHuman, spread);
  sweeps_.StartMinusLayerHole(hole, amountHuman, spread);
  sweeps_.CheckMinusIce(amountHuman, spread);
  sweeps_.CheckBombInAllHole(/*isMinusBomb=*/true);
  // Must follow the bombs: until here the groups of this move still count as waiting for other
  // holes, and dropping them sooner would defuse those bombs a move early.
  for (Hole* each : setting_.level.ListHoles) each->CheckGroupHumanSameColorMoved();
}

}  // namespace board
