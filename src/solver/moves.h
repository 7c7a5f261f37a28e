#pragma once

#include "solver/map_data.h"
#include "solver/step_data.h"

// A move changes the board in place and notes in its record all that it overwrites.
namespace solver {

enum class Rules {
  /// The cells alone: cups and slots are neither read nor changed.
  OnlyCells,
  /// Every move must also find room in the cups and slots.
  Full,
};

/// How far play has come before a move.
struct Progress {
  int stepIndex = 0;
  /// The people taken so far.
  int dropped = 0;

  Progress After(const StepData& step) const {
    return {stepIndex + 1, dropped + step.HumanCount()};
  }
};

/// The record of a tap on a hole, not yet played: whom it takes, and in which colour.
StepData PlanMove(const MapData& map, int holeIndex, bool validDebug = false);
/// The same, sooner, with `takeable` from `map.CountTakeable()`.
StepData PlanMove(const MapData& map, int holeIndex, const MapData::Takeable& takeable);

/// Plays a planned move and says whether the rules allow it. A refused move may have changed the
/// board as well; only `UndoValue` puts it back. What the record noted of an earlier play, as a
/// move of a solution has, is replaced.
bool Simulate(MapData& map, StepData& step, Progress progress, Rules rules);

/// Gives back exactly the board that the matching `Simulate` was given, whatever that answered.
void UndoValue(MapData& map, const StepData& step, Rules rules);

/// Lets each tunnel whose exit block is free release one group. Every move ends with this, and
/// play begins with it.
void TunnelSimulate(MapData& map, StepData& step);

/// Whether a bomb is due at move `moveNumber`, counted from 1, while a group of its hole's colour
/// that could be taken stands on the board.
bool CheckBombHole(const MapData& map, int moveNumber);
/// Whether a VIP group is still on the board when its limit is reached.
bool CheckVipHuman(const MapData& map, int moveNumber);

}  // namespace solver
