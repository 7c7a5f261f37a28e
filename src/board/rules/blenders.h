#pragma once

#include "board/pieces/group_human.h"
#include "board/rules/setting.h"

namespace board {

class Distribution;
class Ending;
class Sweeps;

/// What the Rainbow Blender and the Flying Blender do once their target is picked. A booster is
/// spent only when it takes effect.
class Blenders {
 public:
  Blenders(const Setting& setting, Distribution& distribution, Ending& ending, Sweeps& sweeps)
      : setting_(setting), distribution_(distribution), ending_(ending), sweeps_(sweeps) {}

  /// The hole swallows the exposed groups around it, whatever their colours.
  void OnUsingBoosterGetHumanAroundHole(Hole& hole);
  /// The group and up to seven connected ones of its colour fly off the board.
  void OnUsingBoosterGetHumanSameColor(GroupHuman& group);

  /// From a pick until its last step; neither can be armed meanwhile.
  bool IsWorking() const { return working_.IsRunning(); }

 private:
  Groups GetGroupsAround(const Hole& hole) const;
  void Swallow(Hole& hole, const Groups& groups);
  void DeliverByColor(const Hole& hole, const Groups& groups);
  /// Breadth first, the start first.
  Groups GetGroupHumanSameColorNeighbors(GroupHuman& start) const;
  engine::Routine StartActiveAnimBooster3FX(Groups chain);

  const Setting& setting_;
  Distribution& distribution_;
  Ending& ending_;
  Sweeps& sweeps_;
  engine::Task working_;
};

}  // namespace board
