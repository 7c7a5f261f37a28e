#include "solver/auto_pick.h"

#include <climits>

#include <gmock/gmock.h>

#include "solver/drawn_level.h"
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

TEST(AutoPickHumanIce, TimesACutGroupByItsFirstMoveAndSkipsTunnels) {
  LevelDataJson data = DrawnLevel({"AA00AA", "AA..AA"});
  data.listHoles[0].ClosedHole = 2;
  data.listTunnels = {{4, 0, static_cast<int>(level::Direction::Right), {0, 0}}};
  EXPECT_THAT(PickedIce(data, 0, 9), ElementsAre(0, 2));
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
