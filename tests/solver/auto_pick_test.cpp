#include "solver/auto_pick.h"

#include <climits>

#include <gmock/gmock.h>

#include "solver/convert.h"
#include "solver/drawn_level.h"
#include "solver/moves.h"
#include "solver/stopwatch.h"
#include "solver/validate.h"

namespace solver {
namespace {

using level::LevelDataJson;
using testing::ElementsAre;

std::optional<Solution> Solve(const LevelDataJson& data) {
  CountingStopwatch stopwatch(10);
  Validate validate(stopwatch);
  EXPECT_TRUE(validate.CheckCells(data));
  return validate.WinPath();
}

/// Whether the moves of a solution, in its order, still clear the board.
bool Wins(const LevelDataJson& data, const Solution& solution) {
  MapData map = ConvertData(data).value();
  StepData release;
  TunnelSimulate(map, release);
  Progress progress;
  for (const StepData& planned : solution) {
    StepData step = PlanMove(map, planned.holeIndex);
    if (!Simulate(map, step, progress, Rules::OnlyCells)) return false;
    progress = progress.After(step);
  }
  return map.IsWin();
}

std::vector<int> PickedIce(LevelDataJson data, int firstMove, int endMove) {
  EXPECT_TRUE(AutoPickHumanIce(data, Solve(data), firstMove, endMove));
  std::vector<int> ice;
  for (const auto& group : data.ListGroupHuman) ice.push_back(group.CountIce);
  return ice;
}

std::vector<int> PickedBombs(LevelDataJson data) {
  EXPECT_TRUE(AutoPickBomb(data, Solve(data)));
  Solve(data);
  std::vector<int> bombs;
  for (const auto& hole : data.listHoles) bombs.push_back(hole.CountDownBomb);
  return bombs;
}

TEST(AutoPickHumanIce, FreezesTheChosenMovesWithinTheSolution) {
  const LevelDataJson data = DrawnLevel({"AA0010#", "AA##BB#", "####BB#"});
  EXPECT_THAT(PickedIce(data, 2, 3), ElementsAre(0, 0, 0, 12));
  EXPECT_THAT(PickedIce(data, INT_MIN, INT_MAX), ElementsAre(0, 0, 8, 12));
  EXPECT_THAT(PickedIce(data, 2, 2), ElementsAre(0, 0, 0, 0));
}

// A closed blender of 2 takes half of the first group, and the other blender the rest of it: the
// group thaws for the first of the two moves. Timed by the later one, it would still be frozen
// when the first comes for it, and the solution would no longer win.
TEST(AutoPickHumanIce, TimesACutGroupByItsFirstMoveAndSkipsTunnels) {
  LevelDataJson data = DrawnLevel({"AA00AA", "AA..AA"});
  data.listHoles[0].ClosedHole = 2;
  data.listTunnels = {{4, 0, static_cast<int>(level::Direction::Right), {0, 0}}};
  EXPECT_THAT(PickedIce(data, 0, 9), ElementsAre(0, 2));

  const Solution solution = Solve(data).value();
  ASSERT_TRUE(AutoPickHumanIce(data, solution, 0, 9));
  EXPECT_TRUE(Wins(data, solution));
  data.ListGroupHuman[0].CountIce = solution[0].HumanCount();
  EXPECT_FALSE(Wins(data, solution));
}

TEST(AutoPickBomb, TimesEachColoursLastMove) {
  LevelDataJson data = DrawnLevel({"AA00AA1BB", "AA##AA#BB"});
  data.listHoles[0].ClosedHole = 4;
  EXPECT_THAT(PickedBombs(data), ElementsAre(0, 2, 3));
}

TEST(AutoPickBomb, TimesALayeredHoleByItsOwnColour) {
  LevelDataJson data = DrawnLevel({"AA10", "AA##"});
  data.listHoles[0].UpColorId = 1;
  data.listHoles[0].CountUpColor = 4;
  EXPECT_THAT(PickedBombs(data), ElementsAre(2));
}

TEST(AutoPick, RefusesWithoutASolutionOfThisLevel) {
  const LevelDataJson before = DrawnLevel({"AA0", "AA0"});
  LevelDataJson data = before;
  for (const auto& solution :
       {std::optional<Solution>(), Solve(DrawnLevel({"AA01BB", "AA##BB"}))}) {
    EXPECT_FALSE(AutoPickHumanIce(data, solution, 0, 5));
    EXPECT_FALSE(AutoPickBomb(data, solution));
  }
  EXPECT_EQ(data, before);
}

}  // namespace
}  // namespace solver
