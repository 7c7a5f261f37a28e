/*
 * Checks the level solver through two entry points: CheckCells, which judges the board alone, and
 * CheckLevel, which also takes the cups into account. Levels are drawn as text, solved, and judged
 * by the returned flag, the win path, the counters and the captured log. Several checks share one
 * solver within a test, so what one leaves behind for the next is covered too.
 */
#include "solver/validate.h"

#include <gmock/gmock.h>

#include "solver/convert.h"
#include "solver/drawn_level.h"
#include "solver/stopwatch.h"
#include "support/log_capture.h"

namespace solver {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ValidateTest : public testing::Test {
 protected:
  /// A level that takes one move per group of its tunnel.
  static level::LevelDataJson TunnelLevel(int groups) {
    // The hole of colour 0 covers x 0 to 3, and the tunnel at x 6 faces it across the free block
    // at x 4.
    level::LevelDataJson data = DrawnLevel({"AA##", "AA.."});
    data.listTunnels = {{6, 0, static_cast<int>(level::Direction::Left), std::vector(groups, 0)}};
    return data;
  }

  support::LogCapture log_;
  CountingStopwatch stopwatch_{100};
  Validate validate_{stopwatch_};
};

TEST_F(ValidateTest, LogsTheSolutionInTheOrderOfPlay) {
  // The colour 1 groups stand between hole 0 and the colour 0 groups, so hole 1 has to be played
  // first.
  EXPECT_TRUE(validate_.CheckCells(DrawnLevel({"AA1100", "AABB##", "##BB##"})));
  EXPECT_THAT(log_.Take(), ElementsAre("HAVE PATH", "2: 1(1, 8, 0) -> 0(1, 8, 0) -> "));
  EXPECT_TRUE(validate_.CheckCells(DrawnLevel({".."})));
  EXPECT_THAT(log_.Take(), ElementsAre("HAVE PATH", "0: "));
}

TEST_F(ValidateTest, DeadEndOrRefusedLevelForgetsTheLastSolution) {
  ASSERT_TRUE(validate_.CheckCells(TunnelLevel(1)));
  // No hole has colour 2, so the middle group can never leave.
  EXPECT_FALSE(validate_.CheckCells(DrawnLevel({"AA2BB", "AA#BB"})));
  EXPECT_THAT(log_.Take(), Contains("NO PATH"));
  EXPECT_EQ(validate_.Counters().pathCount, 2);
  EXPECT_FALSE(validate_.WinPath());

  ASSERT_TRUE(validate_.CheckCells(TunnelLevel(1)));
  EXPECT_FALSE(validate_.CheckLevel(DrawnLevel({"9"})));
  EXPECT_FALSE(validate_.WinPath());
}

TEST_F(ValidateTest, EmptiesATunnelUpToFortyMovesDeep) {
  ASSERT_TRUE(validate_.CheckCells(TunnelLevel(40)));
  EXPECT_EQ(validate_.WinPath()->size(), 40U);
  EXPECT_FALSE(validate_.CheckCells(TunnelLevel(41)));
  EXPECT_EQ(validate_.Counters().conPathCount, 1);
}

TEST_F(ValidateTest, TunnelThatCannotReleaseIsNoWin) {
  level::LevelDataJson data = TunnelLevel(1);
  data.listTunnels[0].DirectTunnel = 5;
  EXPECT_FALSE(validate_.CheckCells(data));
}

TEST_F(ValidateTest, FullRulesNeedEveryCupFilled) {
  const std::vector<std::string> board{"AA0011BB", "AA0011BB"};
  EXPECT_TRUE(validate_.CheckLevel(DrawnLevel(board, {"10"})));
  EXPECT_EQ(validate_.WinPath()->front().holeIndex, 1) << "the front cup's colour is tried first";
  EXPECT_THAT(log_.Take(),
              ElementsAre("WIN COUNT_____________: 1, Total Path: 1, Con Path: 0 Hash Path: 0",
                          "SLOT STATE: 2, 0, 0, 0, ", std::string(45, '=')));
  // Colour 2 has a cup but no group to fill it. CheckCells passes the same level below because it
  // ignores the cups.
  EXPECT_FALSE(validate_.CheckLevel(DrawnLevel(board, {"102"})));
  EXPECT_EQ(validate_.Counters().hashPathCount, 1);
  EXPECT_TRUE(validate_.CheckCells(DrawnLevel(board, {"102"})));
}

TEST_F(ValidateTest, GivesUpWhenTheTimeIsOver) {
  struct SlowStopwatch : Stopwatch {
    void Restart() override {}
    // Readings run 100, 200 and so on, and Restart does not set them back, so the tenth gives
    // 1000. A tunnel of 20 is within the solvable depth, so the clock alone stops this check.
    std::int64_t ElapsedMilliseconds() override { return elapsed += 100; }
    std::int64_t elapsed = 0;
  } slow;
  Validate hurried(slow);
  EXPECT_FALSE(hurried.CheckCells(TunnelLevel(20)));
  EXPECT_TRUE(hurried.Counters().timedOut);
  EXPECT_EQ(hurried.Counters().nodeCount, 10);
}

TEST(MapData, HashSeesTheLayoutButNotTheColours) {
  const auto hash = [](const char* row) { return ConvertData(DrawnLevel({row}))->HashState(); };
  EXPECT_EQ(hash("01."), hash("23."));
  EXPECT_NE(hash("01."), hash("0.1"));
  EXPECT_EQ(ConvertData(DrawnLevel({"01#"}))->ToString(), "6 2 2 0");
}

}  // namespace
}  // namespace solver
