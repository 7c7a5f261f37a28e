#include "board/rules/path_search.h"

#include <algorithm>

namespace board {
namespace {

bool CanStep(const Cell& from, const Cell& to, int colorId) {
  const GroupHuman* group = to.groupHumanOnCell;
  if (!group) return to.IsFree() && !from.isCellLockedTunnel;
  if (group->ColorIdGroup != colorId || !group->IsExposed()) return false;
  if (from.typeCell == TypeCell::CellHole || from.groupHumanOnCell == group) return true;
  return !from.isCellLockedTunnel && (from.IsFree() || !to.isCellLockedTunnel);
}

int CostToHole(const Grid& grid, const GroupHuman& group) {
  int cost = 0;
  for (const GridPoint offset : level::boxObject2x2) {
    cost += grid.At(group.anchor + offset)->cellCost;
  }
  return cost;
}

int GroupsToCover(int humans) { return (humans - 1) / level::kHumansPerGroup + 1; }

}  // namespace

void CalculateCellCost(Grid& grid, const Hole& hole) {
  for (Cell& cell : grid.Cells()) {
    cell.cellCost = kUnreached;
    cell.LinkCell = nullptr;
  }

  std::vector<const Cell*> queue;
  queue.reserve(grid.Cells().size());
  for (const GridPoint offset : level::boxObjectEdge4x4) {
    Cell* border = grid.At(hole.anchor + offset);
    border->cellCost = 0;
    queue.push_back(border);
  }

  const int colorId = hole.SearchColor();
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Cell& from = *queue[next];
    for (const GridPoint direction : kSearchDirections) {
      Cell* to = grid.At(from.index + direction);
      if (!to || to->LinkCell || !CanStep(from, *to, colorId)) continue;
      to->LinkCell = &from;
      to->cellCost = from.cellCost + 1;
      queue.push_back(to);
    }
  }
}

Groups GetListGroupHumanCanMove(const Grid& grid, Hole& hole) {
  const auto rank = [&grid](const GroupHuman* group) {
    return std::pair(CostToHole(grid, *group), group->indexInListGroupHuman);
  };
  Groups groups;
  for (GroupHuman* group : hole.Candidates()) {
    if (!group->isCanMove && !group->isReserved && CostToHole(grid, *group) < kUnreached) {
      groups.push_back(group);
    }
  }
  std::ranges::stable_sort(groups, {}, rank);

  int limit = kMaxGroupsPerMove;
  if (hole.ClosedHole > 0) limit = std::min(limit, GroupsToCover(hole.ClosedHole));
  if (hole.IsLayered()) limit = std::min(limit, GroupsToCover(hole.CountUpColor));
  if (std::ssize(groups) > limit) groups.resize(limit);
  return groups;
}

std::vector<GridPoint> PathToHole(const Grid& grid, GridPoint from) {
  std::vector<GridPoint> path;
  path.reserve(grid.At(from)->cellCost);
  for (const Cell* cell = grid.At(from)->LinkCell; cell; cell = cell->LinkCell) {
    path.push_back(cell->index);
  }
  return path;
}

}  // namespace board
