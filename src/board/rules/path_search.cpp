/*
 * Searches from the hole outwards, so one breadth-first flood serves all characters. Costs and
 * links are kept in the grid's cells; ranking the groups and reading the paths depend on them and
 * hold only until the next flood.
 */
#include "board/rules/path_search.h"

#include <algorithm>

namespace board {
namespace {

// The flood runs against the walk: a character goes from `to` to `from`.
bool CanStep(const Cell& from, const Cell& to, int colorId) {
  const GroupHuman* group = to.groupHumanOnCell;
  if (!group) return to.IsFree() && !from.isCellLockedTunnel;
  if (group->ColorIdGroup != colorId || !group->IsExposed()) return false;
  // Tunnel locks do not count beside the hole or inside one group. Elsewhere a locked cell leads
  // nowhere, and a group's locked cell is entered only from a free one.
  if (from.typeCell == TypeCell::CellHole || from.groupHumanOnCell == group) return true;
  return !from.isCellLockedTunnel && (from.IsFree() || !to.isCellLockedTunnel);
}

int CostToHole(const Grid& grid, const GroupHuman& group) {
  int cost = 0;
  for (const GridPoint offset : level::boxObject2x2) {
    // One unreached cell is enough to lift the sum to kUnreached or more, which rules the group
    // out. Four times kUnreached must fit an int.
    cost += grid.At(group.anchor + offset)->cellCost;
  }
  return cost;
}

// Rounds up: if a group held 4, then 5 characters would need 2 groups. Expects at least 1.
int GroupsToCover(int humans) { return (humans - 1) / level::kHumansPerGroup + 1; }

}  // namespace

void CalculateCellCost(Grid& grid, const Hole& hole) {
  for (Cell& cell : grid.Cells()) {
    cell.cellCost = kUnreached;
    cell.LinkCell = nullptr;
  }

  std::vector<const Cell*>& queue = grid.SearchQueue();
  queue.clear();
  for (const GridPoint offset : level::boxObjectEdge4x4) {
    Cell* border = grid.At(hole.anchor + offset);
    border->cellCost = 0;
    queue.push_back(border);
  }

  const int colorId = hole.SearchColor();
  // By index, since the queue grows during the loop.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Cell& from = *queue[next];
    for (const GridPoint direction : kSearchDirections) {
      Cell* to = grid.At(from.index + direction);
      // The link doubles as the mark of a visited cell. The queue serves near cells first, so the
      // first link is a shortest way.
      if (!to || to->LinkCell || !CanStep(from, *to, colorId)) continue;
      to->LinkCell = &from;
      to->cellCost = from.cellCost + 1;
      queue.push_back(to);
    }
  }
}

Groups GetListGroupHumanCanMove(const Grid& grid, Hole& hole) {
  Groups& candidates = hole.Candidates();
  for (GroupHuman* group : candidates) {
    if (!group->isCanMove) group->CostToHole = CostToHole(grid, *group);
  }
  // In place, since a tap allocates as little as it can. Ties go by the level's list of groups.
  std::ranges::sort(candidates, {}, [](const GroupHuman* group) {
    return std::pair(group->CostToHole, group->indexInListGroupHuman);
  });

  int limit = kMaxGroupsPerMove;
  if (hole.ClosedHole > 0) limit = std::min(limit, GroupsToCover(hole.ClosedHole));
  if (hole.IsLayered()) limit = std::min(limit, GroupsToCover(hole.CountUpColor));
  Groups groups;
  for (GroupHuman* group : candidates) {
    // The list is sorted, so nothing after the first unreached group can come.
    if (std::ssize(groups) == limit || group->CostToHole >= kUnreached) break;
    if (!group->isCanMove && !group->isReserved) groups.push_back(group);
  }
  return groups;
}

std::vector<GridPoint> PathToHole(const Grid& grid, GridPoint from) {
  std::vector<GridPoint> path;
  // The cost equals the number of steps, so the start must have been reached by the flood.
  path.reserve(grid.At(from)->cellCost);
  for (const Cell* cell = grid.At(from)->LinkCell; cell; cell = cell->LinkCell) {
    path.push_back(cell->index);
  }
  return path;
}

}  // namespace board
