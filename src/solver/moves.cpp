/*
 * Plays one move on the board in place and takes it back. `PlanMove` lists who would be taken and
 * changes nothing; `Simulate` carries that record out and notes in it what each write replaced;
 * `UndoValue` restores the board from those notes. Within a move people leave first, then the
 * losing conditions are tested, and only then do keys, limits, frozen groups, flips and tunnels
 * take effect. Several moves must be undone in the reverse of the order played.
 */
#include "solver/moves.h"

#include <algorithm>

namespace solver {
namespace {

/// A released group is taken row by row, unlike one that stands on the board from the start.
constexpr Block kReleasedGroupOffsets{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

// Moves write cells and holes only through these two, which is what makes every undo exact.
Cell& ChangeCell(MapData& map, StepData& step, GridPoint pos) {
  step.cellBackup.emplace_back(pos, map.At(pos));
  return map.At(pos);
}

Hole& ChangeHole(MapData& map, StepData& step, int index) {
  step.holeStateChange.emplace_back(index, map.holeList[index]);
  return map.holeList[index];
}

void ShowColor(MapData& map, StepData& step, GridPoint pivot, int color) {
  for (GridPoint pos : BlockAt(pivot)) ChangeCell(map, step, pos).Set(SpecialType::None, color);
}

bool CanTap(const MapData& map, const StepData& step, int dropped) {
  if (step.holeIndex < 0 || step.holeIndex >= map.HoleCount()) return false;
  const Hole& hole = map.holeList[step.holeIndex];
  return hole.ReceiveLimit() > 0 && !hole.isLocking && !hole.CheckFrozen(dropped) &&
         !step.humanList.empty();
}

void HiddenHumanSimulate(MapData& map, StepData& step, int index) {
  HiddenHuman& hidden = map.hiddenHumanList[index];
  hidden.isHiding = false;
  ShowColor(map, step, hidden.pivot, hidden.color);
  step.unHiddenHumanList.push_back(index);
}

void TakeHumans(MapData& map, StepData& step) {
  step.cellBackup.reserve(step.humanList.size());
  for (GridPoint pos : step.humanList) {
    Cell& cell = ChangeCell(map, step, pos);
    cell.cellType = cell.IsBoxHuman() ? TypeCell::CellObstacle : TypeCell::CellNone;
    for (GridPoint direction : directions) {
      const GridPoint neighbour = pos + direction;
      // Revealing rewrites the whole block as plain colour, so its other cells no longer count as
      // hidden when the next person is handled.
      if (map.InBoundCheck(neighbour) && map.At(neighbour).IsHiddenHuman()) {
        HiddenHumanSimulate(map, step, map.At(neighbour).cellValue);
      }
    }
  }
}

void HoleSimulate(MapData& map, StepData& step) {
  const Hole& hole = map.holeList[step.holeIndex];
  // Any move by the holder of a key opens the lock; the second test keeps later moves from noting
  // a change that did not happen.
  if (hole.IsHoldingKey() && map.holeList[hole.holeKey].isLocking) {
    ChangeHole(map, step, hole.holeKey).isLocking = false;
  }
  if (hole.limit <= 0) return;
  // `hole` refers to the same entry, so the test below sees the new limit. A hole with 8 left that
  // takes 4 stays; at 0 its cells turn into free ground, unless it is a layer hole.
  ChangeHole(map, step, step.holeIndex).limit = std::max(0, hole.limit - step.HumanCount());
  if (hole.limit > 0 || hole.IsLayerHole()) return;
  for (GridPoint pos : hole.HoleCells()) ChangeCell(map, step, pos).cellType = TypeCell::CellNone;
}

void FrozenHumanSimulate(MapData& map, StepData& step, int dropped) {
  for (int index = 0; index < std::ssize(map.frozenHumanList); ++index) {
    FrozenHuman& frozen = map.frozenHumanList[index];
    // A count of 12 holds at 11 dropped and gives way at 12.
    if (!frozen.isFrozen || dropped < frozen.unlockCount) continue;
    frozen.isFrozen = false;
    ShowColor(map, step, frozen.pivot, frozen.color);
    step.unFrozenHumanList.push_back(index);
  }
}

void GridHumanSimulate(MapData& map, StepData& step) {
  for (int index = 0; index < std::ssize(map.gridHumans); ++index) {
    GridHuman& flip = map.gridHumans[index];
    if (flip.reveal || !map.At(flip.pivot).IsEmpty()) continue;
    flip.reveal = true;
    for (GridPoint pos : BlockAt(flip.pivot)) {
      ChangeCell(map, step, pos).Set(TypeCell::CellHuman, SpecialType::None, flip.color);
    }
    step.unGridHumanList.push_back(index);
  }
}

}  // namespace

StepData PlanMove(const MapData& map, int holeIndex, bool validDebug) {
  return {.humanList = map.ValidPath(holeIndex, validDebug),
          .humanColor = map.GetHoleColor(holeIndex),
          .holeIndex = holeIndex};
}

StepData PlanMove(const MapData& map, int holeIndex, const MapData::Takeable& takeable) {
  return {.humanList = map.ValidPath(holeIndex, takeable),
          .humanColor = map.GetHoleColor(holeIndex),
          .holeIndex = holeIndex};
}

// False means that the tap was not allowed, that the move loses or that it fails at the exits. In
// the last two cases the board is already changed, and `UndoValue` is needed to get it back.
bool Simulate(MapData& map, StepData& step, Progress progress, Rules rules) {
  // A record may come from a solution, which has been played before: its old notes would be
  // undone again.
  step.cellBackup.clear();
  step.holeStateChange.clear();
  step.unHiddenHumanList.clear();
  step.unFrozenHumanList.clear();
  step.unGridHumanList.clear();
  step.tunnelList.clear();
  step.slots = map.exits.slots;
  step.holeExitBackup = map.exits.BackUpColumns();
  if (!CanTap(map, step, progress.dropped)) return false;

  TakeHumans(map, step);
  const Progress after = progress.After(step);
  // Tested after the taking, so a bomb's last people may leave on the very move it is due, and
  // before thawed, flipped or tunnel groups can add to its colour.
  if (CheckBombHole(map, after.stepIndex) || CheckVipHuman(map, after.stepIndex)) return false;

  HoleSimulate(map, step);
  FrozenHumanSimulate(map, step, after.dropped);
  GridHumanSimulate(map, step);
  TunnelSimulate(map, step);
  return rules == Rules::OnlyCells ||
         map.exits.HoleExitSimulate(step.HumanCount(), step.humanColor);
}

void UndoValue(MapData& map, const StepData& step, Rules rules) {
  // Newest first: a cell or a hole may have been written twice.
  std::for_each(step.cellBackup.rbegin(), step.cellBackup.rend(),
                [&](const auto& saved) { map.At(saved.first) = saved.second; });
  std::for_each(step.holeStateChange.rbegin(), step.holeStateChange.rend(),
                [&](const auto& saved) { map.holeList[saved.first] = saved.second; });
  for (int index : step.unHiddenHumanList) map.hiddenHumanList[index].isHiding = true;
  for (int index : step.unFrozenHumanList) map.frozenHumanList[index].isFrozen = true;
  for (int index : step.unGridHumanList) map.gridHumans[index].reveal = false;
  // A tunnel releases at most one group in a move, so one step back is enough.
  for (int index : step.tunnelList) --map.tunnelList[index].usingIndex;
  // Under these rules the move left the exits alone. Pass the same `rules` as to `Simulate`, or
  // the cups stay as the move left them.
  if (rules == Rules::OnlyCells) return;
  map.exits.slots = step.slots;
  map.exits.RestoreColumns(step.holeExitBackup);
}

void TunnelSimulate(MapData& map, StepData& step) {
  for (int index = 0; index < std::ssize(map.tunnelList); ++index) {
    Tunnel& tunnel = map.tunnelList[index];
    if (tunnel.IsEmpty() || map.At(tunnel.spacePivot).cellType != TypeCell::CellNone) continue;
    const int color = tunnel.humans[tunnel.usingIndex++];
    // Read after the index has moved on: of three groups, the first two come out locked and the
    // last does not, which tells the flood that its cells will open a way.
    const SpecialType lock = tunnel.IsEmpty() ? SpecialType::None : SpecialType::TunnelLock;
    const Block block = Footprint(tunnel.spacePivot, kReleasedGroupOffsets);
    for (GridPoint pos : block) {
      ChangeCell(map, step, pos) = {TypeCell::CellHuman, lock, color, block};
    }
    step.tunnelList.push_back(index);
  }
}

bool CheckBombHole(const MapData& map, int moveNumber) {
  return std::ranges::any_of(map.holeList, [&](const Hole& hole) {
    // A bomb count of 5 is harmless through move 4; from move 5 on, one person of the hole's
    // present colour on a cell loses.
    if (!hole.IsBombHole() || moveNumber < hole.bombCount) return false;
    return std::ranges::any_of(map.cellMatrix, [color = hole.GetColor()](const Cell& cell) {
      return cell.IsColorHuman() && cell.cellValue == color;
    });
  });
}

bool CheckVipHuman(const MapData& map, int moveNumber) {
  return std::ranges::any_of(map.vipHumanList, [&](const VIPHuman& vip) {
    // With a limit of 5 the VIP may still leave on move 5 itself, since `Simulate` takes people
    // before it asks.
    return moveNumber >= vip.limit && map.At(vip.pivot).IsVIPHuman();
  });
}

}  // namespace solver
