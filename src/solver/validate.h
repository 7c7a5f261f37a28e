#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "level/level_json.h"
#include "solver/moves.h"

namespace solver {

class Stopwatch;

struct SearchCounters {
  /// Nodes cut by the visited set or the depth limit, plus refused moves.
  int pathCount = 0;
  /// Nodes cut by the depth limit.
  int conPathCount = 0;
  /// Nodes cut because their layout had been met before.
  int hashPathCount = 0;
  /// Nodes entered within the time limit.
  int nodeCount = 0;
  bool timedOut = false;
};

/// The order in which the full rules try the holes: by how near the front the first cup of each
/// hole's colour stands.
std::vector<int> BuildColorPriority(const MapData& map);

/// The solvability checker: a depth-first search that stops at the first solution. It prunes hard,
/// so finding none does not prove that there is none.
class Validate {
 public:
  static constexpr int kTimeLimitMilliseconds = 1000;
  static constexpr int kMaxDepth = 40;

  explicit Validate(Stopwatch& stopwatch) : stopwatch_(stopwatch) {}

  /// Searches under the full rules, and logs the counters and the solution's use of the slots.
  bool ValidateLevel(MapData map);
  /// Searches the cells alone, and logs nothing.
  bool ValidateCells(MapData map);

  /// `ValidateLevel` of a level. One that `ConvertData` refuses has no solution.
  bool CheckLevel(const level::LevelDataJson& data);
  /// `ValidateCells` of a level; logs "HAVE PATH" and the solution, or "NO PATH".
  bool CheckCells(const level::LevelDataJson& data);

  /// The solution of the last search, if it found one.
  const std::optional<Solution>& WinPath() const { return winPath_; }
  void ForgetWinPath() { winPath_.reset(); }
  const SearchCounters& Counters() const { return counters_; }

  /// Whether the floods log every cell that they examine.
  void SetValidDebug(bool validDebug) { validDebug_ = validDebug; }

 private:
  bool Search(MapData& map, Rules rules);
  void PathRecurse(MapData& map, Progress progress, Rules rules);
  bool EnterNode(const MapData& map);
  void NoteHolesWithMoves(MapData map, Rules rules);
  void LogSlotState() const;

  Stopwatch& stopwatch_;
  bool validDebug_ = false;
  std::unordered_set<std::uint64_t> visitedStates_;
  /// The moves that lead to the node being searched.
  Solution path_;
  SearchCounters counters_;
  std::optional<Solution> winPath_;
};

}  // namespace solver
