/*
 * Derives a level's ice counts and bomb countdowns from a solved order of moves. Both entry points
 * first check the solution against the level through `RequireSolutionOf`; if that fails, they
 * return false and leave the level unchanged. Otherwise they walk the moves and write straight
 * into the level data.
 */
#include "solver/auto_pick.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/log.h"

namespace solver {
namespace {

bool RequireSolutionOf(const level::LevelDataJson& data, const std::optional<Solution>& solution) {
  if (!RequireSolution(solution)) return false;
  const bool hasHoles = std::ranges::all_of(
      *solution, [&](const StepData& step) { return step.holeIndex < std::ssize(data.listHoles); });
  if (!hasHoles) {
    engine::LogError("The holes have changed since the last solution: run the solver again.");
  }
  return hasHoles;
}

}  // namespace

// A group gets the number of people dropped before the move that first touches it. With moves of
// 3, 4 and 3 people, `firstMove` 1 and `endMove` 3, groups first touched by move 1 get 3 and those
// by move 2 get 7. Move 0 sets no ice but is still walked, since its people and the groups it
// touches count. `endMove` is excluded and may exceed the solution.
bool AutoPickHumanIce(level::LevelDataJson& data, const std::optional<Solution>& solution,
                      int firstMove, int endMove) {
  if (!RequireSolutionOf(data, solution)) return false;

  // The groups that no move has touched yet, by cell. Only its first move may time a group's ice:
  // a later one on the same cells takes the rest of it, or a group out of a tunnel.
  std::map<GridPoint, level::GroupHumanJson*> untouched;
  const auto cellsOf = [](const level::GroupHumanJson& group) {
    return BlockAt({group.indexX, group.indexY});
  };
  for (level::GroupHumanJson& group : data.ListGroupHuman) {
    for (GridPoint pos : cellsOf(group)) untouched[pos] = &group;
  }

  const int moves = static_cast<int>(solution->size());
  int dropped = 0;
  for (int move = 0; move < std::min(endMove, moves); ++move) {
    const StepData& step = (*solution)[move];
    const bool freezes = move >= firstMove;
    if (freezes) engine::Log("{} -- {} -- {}", moves - 1 - move, step.holeIndex, dropped);
    for (GridPoint taken : step.humanList) {
      const auto found = untouched.find(taken);
      if (found == untouched.end()) continue;
      level::GroupHumanJson& group = *found->second;
      if (freezes) group.CountIce = dropped;
      // All the group's cells go at once, so neither its other cells in this move nor a later move
      // can set its ice again.
      for (GridPoint pos : cellsOf(group)) untouched.erase(pos);
    }
    dropped += step.HumanCount();
  }
  return true;
}

bool AutoPickBomb(level::LevelDataJson& data, const std::optional<Solution>& solution) {
  if (!RequireSolutionOf(data, solution)) return false;
  const int moves = static_cast<int>(solution->size());
  std::set<int> seenColors;
  for (int number = moves; number > 0; --number) {
    const StepData& step = (*solution)[number - 1];
    level::HoleJson& hole = data.listHoles[step.holeIndex];
    // Walking backwards, the first sight of a colour is its last move. With colours 1, 2, 1, move
    // 3 may set a countdown of 3 and move 2 one of 2, while move 1 is passed over. A colour whose
    // last move ends in a hole of another colour sets none.
    const bool isLastOfColor = seenColors.insert(step.humanColor).second;
    if (!isLastOfColor || step.humanColor != hole.ColorIdHole) continue;
    engine::Log("{} -- {}", step.holeIndex, moves - number);
    hole.CountDownBomb = number;
  }
  return true;
}

}  // namespace solver
