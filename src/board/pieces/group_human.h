#pragma once

#include <array>
#include <vector>

#include "board/model/grid.h"
#include "engine/scene/component.h"
#include "level/level_json.h"

namespace board {

class EffectPools;
class Human;
class Ice;

/// Four characters of one colour on a 2x2 block. Its node stays on the grid's origin.
class GroupHuman final : public engine::Component {
 public:
  /// Draws it on the record's anchor; `Occupy` puts it on the cells.
  GroupHuman(engine::Node& node, const Grid& grid, const level::GroupHumanJson& record);

  void Occupy(Grid& grid);
  void FreeCells(Grid& grid) const;

  bool IsHidden() const { return isHidden_; }
  int CountIce() const;
  /// Neither hidden nor iced: a path may lead through it, and a booster may take it.
  bool IsExposed() const { return !isHidden_ && CountIce() == 0; }

  /// A hidden group notes the groups that stand beside it now.
  void CheckGroupHumanNeighborsSecret(const Grid& grid);
  /// It shows its colour once one of those is leaving.
  void CheckCanUnlockSecret(EffectPools& effects);

  const int ColorIdGroup;
  GridPoint anchor;
  /// Its place in the level's list, which settles ties.
  int indexInListGroupHuman = 0;
  /// Character k stands on entry k of `boxObject2x2`.
  std::array<Human*, level::kHumansPerGroup> humans{};
  Ice* ice = nullptr;
  /// A hole or a booster has taken it.
  bool isCanMove = false;
  /// The Flying Blender is on its way to it, so no hole may take it.
  bool isReserved = false;
  /// The summed distance of its cells from the hole that searched last.
  int CostToHole = kUnreached;

 private:
  bool isHidden_;
  std::vector<const GroupHuman*> neighborsSecret_;
};

using Groups = std::vector<GroupHuman*>;

inline int CountHumans(const Groups& groups) {
  return static_cast<int>(groups.size()) * level::kHumansPerGroup;
}

}  // namespace board
