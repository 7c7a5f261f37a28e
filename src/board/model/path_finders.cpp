/*
 * Finds shortest paths over the grid with one shared search, which two front ends supply with a
 * rule for the cells that may be entered and an estimate of the way left. The search records for
 * each cell it reaches where it came from and in how many steps, and the path is read back from
 * those records. The start is exempt from the entry rule, but the goal is not.
 */
#include "board/model/path_finders.h"

#include <cstdlib>
#include <map>

#include "board/model/priority_queue.h"
#include "board/pieces/group_human.h"

namespace board {
namespace {

struct Visit {
  GridPoint from;
  int steps = 0;
};

using Visits = std::map<GridPoint, Visit>;

// Fills the path from its back: a goal 3 steps away gives 4 cells. The start is recorded as its
// own predecessor, so the last lookup succeeds too.
Path ReconstructPath(const Visits& visits, GridPoint goal) {
  Path path(visits.at(goal).steps + 1);
  for (auto step = path.rbegin(); step != path.rend(); ++step) {
    *step = std::exchange(goal, visits.at(goal).from);
  }
  return path;
}

/// Best first by steps plus `heuristic`; with a heuristic of 0 that is breadth first.
template <class CanEnter, class Heuristic>
std::optional<Path> Search(const Grid& grid, GridPoint start, GridPoint goal, CanEnter canEnter,
                           Heuristic heuristic) {
  Visits visits{{start, {start, 0}}};
  PriorityQueue<GridPoint> open;
  open.Enqueue(start, 0);
  while (open.Count() > 0) {
    const GridPoint current = open.Dequeue();
    if (current == goal) return ReconstructPath(visits, goal);

    const int steps = visits.at(current).steps + 1;
    for (const GridPoint direction : kSearchDirections) {
      const Cell* next = grid.At(current + direction);
      if (!next || !canEnter(*next)) continue;
      const auto known = visits.find(next->index);
      // A cell reached again in fewer steps is queued anew. Its older entry stays in the queue
      // and, when taken, uses the steps recorded by then.
      if (known != visits.end() && known->second.steps <= steps) continue;
      visits[next->index] = {current, steps};
      open.Enqueue(next->index, steps + heuristic(next->index));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Path> AStarPathfinding::FindPath(const Grid& grid, GridPoint start, GridPoint goal) {
  if (!grid.At(start)) return std::nullopt;
  // Each step moves one cell along one axis, so this never overestimates, and the first path to
  // leave the queue is a shortest one. From (1, 1) to (4, 3) it gives 3 + 2 = 5.
  const auto manhattan = [goal](GridPoint from) {
    return std::abs(from.x - goal.x) + std::abs(from.y - goal.y);
  };
  return Search(
      grid, start, goal, [](const Cell& cell) { return cell.IsFree(); }, manhattan);
}

std::optional<Path> DijkstraPathfinding::FindPath(const Grid& grid, GridPoint start,
                                                  GridPoint goal) {
  if (!grid.At(start) || !grid.At(goal)) return std::nullopt;
  const GroupHuman* walker = grid.At(start)->groupHumanOnCell;
  const Hole* hole = grid.At(goal)->holeOnCell;
  const auto canEnter = [walker, hole](const Cell& cell) {
    if (const GroupHuman* group = cell.groupHumanOnCell) {
      return walker && group->ColorIdGroup == walker->ColorIdGroup;
    }
    // `hole` must be tested first: were it null, the comparison would hold for every cell without
    // a hole, obstacles included.
    return cell.IsFree() || cell.typeCell == TypeCell::CellTunnel ||
           (hole && cell.holeOnCell == hole);
  };
  return Search(grid, start, goal, canEnter, [](GridPoint) { return 0; });
}

}  // namespace board
