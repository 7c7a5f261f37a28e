#pragma once

#include <vector>

#include "board/pieces/hole.h"

// One flood from a hole's border finds the way of every character that can come.
namespace board {

inline constexpr int kMaxGroupsPerMove = 8;

/// Gives each cell that the hole's colour can reach its `cellCost` and `LinkCell`, and clears those
/// of all others. Of two equally near cells, the one reached first is the link.
void CalculateCellCost(Grid& grid, const Hole& hole);

/// After that flood: the groups that the hole takes, cheapest first. A closed count or a layer
/// limits them, rounded up to whole groups.
Groups GetListGroupHumanCanMove(const Grid& grid, Hole& hole);

/// After that flood: the cells from the first step to the hole's border.
std::vector<GridPoint> PathToHole(const Grid& grid, GridPoint from);

}  // namespace board
