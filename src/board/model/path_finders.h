#pragma once

#include <optional>
#include <vector>

#include "board/model/grid.h"

// Searches between two cells. A tap needs neither: one flood from the hole serves all its walkers.
namespace board {

/// From the start to the goal, both included.
using Path = std::vector<GridPoint>;

namespace AStarPathfinding {
/// A shortest path that enters only free cells.
std::optional<Path> FindPath(const Grid& grid, GridPoint start, GridPoint goal);
}  // namespace AStarPathfinding

namespace DijkstraPathfinding {
/// A shortest path that may also enter tunnels, groups of the start's colour and the goal's hole.
std::optional<Path> FindPath(const Grid& grid, GridPoint start, GridPoint goal);
}  // namespace DijkstraPathfinding

}  // namespace board
