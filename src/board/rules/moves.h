#pragma once

#include <vector>

#include "board/pieces/group_human.h"
#include "board/rules/setting.h"

namespace board {

class Distribution;
class Ending;
class Sweeps;
class Timeline;

/// A tap on a hole, from the search to the sweep at the first arrival.
class Moves {
 public:
  Moves(const Setting& setting, Timeline& timeline, Distribution& distribution, Ending& ending,
        Sweeps& sweeps)
      : setting_(setting),
        timeline_(timeline),
        distribution_(distribution),
        ending_(ending),
        sweeps_(sweeps) {}

  /// Takes the groups that can come, frees their cells and settles where their characters go.
  void CheckPathsToHoleForEachHuman(Hole& hole);

 private:
  /// Returns the lengths of all their paths, in rising order.
  std::vector<int> SendOff(Hole& hole, const Groups& groups);
  /// The times count from the tap to the arrivals of the first and the last character.
  engine::Routine StartCheckHoleExit(Hole& hole, float timeStart, float timeEnd, int amountHuman);

  const Setting& setting_;
  Timeline& timeline_;
  Distribution& distribution_;
  Ending& ending_;
  Sweeps& sweeps_;
};

}  // namespace board
