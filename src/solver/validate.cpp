/*
 * Searches for a way to clear a board by trying holes depth first on a single board, playing each
 * move and undoing it on the way back. A node is left when its layout was met before, when the
 * path is too long or when time is up. The first winning path is copied out, then replayed on a
 * copy of the board to note which holes had a move at each step.
 */
#include "solver/validate.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/core/log.h"
#include "solver/convert.h"
#include "solver/ordering.h"
#include "solver/stopwatch.h"

namespace solver {
namespace {

std::vector<int> OptimalIndex(const MapData& map, Rules rules) {
  if (rules == Rules::Full) return BuildColorPriority(map);
  std::vector<int> holes(map.holeList.size());
  std::iota(holes.begin(), holes.end(), 0);
  return holes;
}

}  // namespace

std::vector<int> BuildColorPriority(const MapData& map) {
  std::array<int, kColorLimit> firstDepth{};
  firstDepth.fill(std::numeric_limits<int>::max());
  for (const ExitColumn& column : map.exits.holeExits) {
    int depth = 0;
    for (const HoleExit& cup : column.Standing()) {
      // Depth counts from the front of each column, and the smallest wins: a colour second in one
      // column (1) and first in another (0) gets 0.
      firstDepth[cup.holeColor] = std::min(firstDepth[cup.holeColor], depth++);
    }
  }
  // A colour with no standing cup keeps the largest int, so its holes are tried last.
  return IndicesInOrder(map.HoleCount(),
                        [&](int hole) { return firstDepth[map.GetHoleColor(hole)]; });
}

bool Validate::ValidateLevel(MapData map) {
  const bool solved = Search(map, Rules::Full);
  engine::Log("WIN COUNT_____________: {}, Total Path: {}, Con Path: {} Hash Path: {}",
              solved ? 1 : 0, counters_.pathCount, counters_.conPathCount, counters_.hashPathCount);
  if (solved) LogSlotState();
  return solved;
}

bool Validate::ValidateCells(MapData map) { return Search(map, Rules::OnlyCells); }

bool Validate::CheckLevel(const level::LevelDataJson& data) {
  // Done before the conversion, so that a refused level does not leave the previous solution
  // behind.
  ForgetWinPath();
  std::optional<MapData> map = ConvertData(data);
  return map && ValidateLevel(std::move(*map));
}

bool Validate::CheckCells(const level::LevelDataJson& data) {
  ForgetWinPath();
  std::optional<MapData> map = ConvertData(data);
  if (!map) return false;
  if (!ValidateCells(std::move(*map))) {
    engine::Log("NO PATH");
    return false;
  }
  engine::Log("HAVE PATH");
  engine::Log("{}", DescribeSolution(*winPath_));
  return true;
}

bool Validate::Search(MapData& map, Rules rules) {
  visitedStates_.clear();
  counters_ = {};
  ForgetWinPath();
  stopwatch_.Restart();

  // This release belongs to the start position and is not undone, so its record is dropped.
  StepData firstRelease;
  TunnelSimulate(map, firstRelease);
  PathRecurse(map, {}, rules);
  if (winPath_) NoteHolesWithMoves(map, rules);
  return winPath_.has_value();
}

void Validate::PathRecurse(MapData& map, Progress progress, Rules rules) {
  if (winPath_) return;
  // The cells-only rules leave the cups alone, so the columns count under the full rules only. The
  // test comes before `EnterNode`, so a win on move 40 is still accepted.
  if (map.IsWin() && (rules == Rules::OnlyCells || map.exits.AreColumnsEmpty())) {
    winPath_ = path_;
    return;
  }
  if (!EnterNode(map)) return;

  // The debug log wants every cell that a flood examines, so it gets the floods that never end
  // early.
  const std::optional<MapData::Takeable> takeable =
      validDebug_ ? std::nullopt : std::optional(map.CountTakeable());
  for (int hole : OptimalIndex(map, rules)) {
    path_.push_back(takeable ? PlanMove(map, hole, *takeable) : PlanMove(map, hole, true));
    if (Simulate(map, path_.back(), progress, rules)) {
      PathRecurse(map, progress.After(path_.back()), rules);
    } else {
      ++counters_.pathCount;
    }
    // Undone after a refusal and after a win too, so that `takeable` fits the next hole and
    // `Search` gets its start position back for the replay.
    UndoValue(map, path_.back(), rules);
    path_.pop_back();
  }
}

bool Validate::EnterNode(const MapData& map) {
  if (stopwatch_.ElapsedMilliseconds() > kTimeLimitMilliseconds) {
    counters_.timedOut = true;
    return false;
  }
  ++counters_.nodeCount;
  // One call both looks the layout up and marks it. A node cut here or by depth adds to its own
  // counter and to `pathCount`; one cut by time adds to neither.
  if (!visitedStates_.insert(map.HashState()).second) {
    ++counters_.hashPathCount;
  } else if (std::ssize(path_) >= kMaxDepth) {
    ++counters_.conPathCount;
  } else {
    return true;
  }
  ++counters_.pathCount;
  return false;
}

// The list costs one flood per hole, so it is made for the moves of the solution only.
void Validate::NoteHolesWithMoves(MapData map, Rules rules) {
  Progress progress;
  for (StepData& step : *winPath_) {
    step.validPath = map.AllValidPathCount();
    // Played into a fresh record, so the step keeps the one that the search made.
    StepData replayed = PlanMove(map, step.holeIndex);
    Simulate(map, replayed, progress, rules);
    progress = progress.After(replayed);
  }
}

void Validate::LogSlotState() const {
  std::array<int, level::kQueuePlaceCount> moves{};
  // Counts moves by the slots in use before them: a usage of 0 or 1 goes to the first place, 3 to
  // the third. Needs a solution.
  for (const StepData& step : *winPath_) ++moves[std::max(SlotUsage(step.slots) - 1, 0)];
  std::string counts;
  for (int count : moves) counts += fmt::format("{}, ", count);
  engine::Log("SLOT STATE: {}", counts);
  engine::Log("=============================================");
}

}  // namespace solver
