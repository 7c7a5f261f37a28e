#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solver/exit_area.h"
#include "solver/records.h"

namespace solver {

/// One move, with everything that its undo needs.
struct StepData {
  /// The cells that the move empties, one person each.
  std::vector<GridPoint> humanList;
  int humanColor = 0;
  /// The hole's position in the level's list of holes.
  int holeIndex = 0;
  /// The holes that had a move before this one. Noted by the search, for its solution only.
  std::vector<int> validPath;

  /// Each cell written, with what it held before, oldest first.
  std::vector<std::pair<GridPoint, Cell>> cellBackup;
  /// Each hole changed, as it was before, oldest first.
  std::vector<std::pair<int, Hole>> holeStateChange;
  // Indices into the board's lists: the groups revealed, thawed and flipped, and the tunnels that
  // released a group.
  std::vector<int> unHiddenHumanList;
  std::vector<int> unFrozenHumanList;
  std::vector<int> unGridHumanList;
  std::vector<int> tunnelList;
  /// The columns and the slots before the move.
  ColumnBackups holeExitBackup{};
  Slots slots{};

  int HumanCount() const { return static_cast<int>(humanList.size()); }
};

/// The moves that clear a board, in the order of play.
using Solution = std::vector<StepData>;

/// "2: 0(3, 8, 0) -> 1(1, 4, 1) -> ": the number of moves, then each move's hole with the holes
/// that had a move, the people taken and the tunnels that released a group.
std::string DescribeSolution(const Solution& solution);

/// Whether there is a solution to work from; logs an error when there is none.
bool RequireSolution(const std::optional<Solution>& solution);

}  // namespace solver
