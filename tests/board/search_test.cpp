/*
 * Checks how a tap finds its groups, from the scale and lattice of the grid and the flood around a
 * hole to the spare path finders and the queue of timed actions. Some tests ask the board's data
 * directly, while others start a game, tap, and look at which groups are left. In the drawings a
 * character stands for two by two cells, and the last row is at y 0.
 */
#include "board/level_data.h"
#include "board/model/path_finders.h"
#include "board/rules/path_search.h"
#include "board/rules/timeline.h"
#include "board_fixture.h"

namespace board {
namespace {

struct Search : BoardTest {
  LevelData& Build(const LevelDataJson& drawn) {
    return root.AddChild().Fill().Add<LevelData>(drawn);
  }
};

TEST(RatioMap, FollowsTheBoardAndTheScreen) {
  struct Case {
    int sizeX, sizeY;
    float aspect, ratio;
  };
  // A 12 by 16 board shrinks from 0.59 to 0.35 as the screen narrows, yet more columns need not
  // mean a smaller ratio: 12 by 20 gives 0.5 and 13 by 20 about 0.538.
  for (const Case& c :
       {Case{12, 20, 0.56f, 0.5f}, Case{13, 20, 0.56f, 7 / 13.0f}, Case{12, 16, 0.56f, 0.59f},
        Case{12, 16, 0.45f, 0.55f}, Case{12, 16, 0.36f, 0.35f}, Case{20, 28, 0.56f, 0.35f * 1.075f},
        Case{14, 28, 0.56f, 0.45f}}) {
    EXPECT_NEAR(RatioMap(c.sizeX, c.sizeY, c.aspect), c.ratio, 1e-5) << c.sizeX << "x" << c.sizeY;
  }
}

TEST(Grid, PlacesOnTheLatticeCountedFromTheTopRight) {
  Grid even(10, 12, 1);
  // This block ends exactly at the edges, 10 and 12. Success takes no cells: the crate accepted at
  // (1, 1) leaves the block at (0, 0) open below.
  EXPECT_TRUE(even.TryPlaceObjectToCell({8, 10}, level::boxObject2x2));
  EXPECT_FALSE(even.TryPlaceObjectToCell({1, 0}, level::boxObject2x2));
  EXPECT_FALSE(even.TryPlaceObjectToCell({8, 8}, level::boxObject4x4));
  EXPECT_TRUE(even.TryPlaceObstacle({1, 1}, level::boxObject2x2));

  even.At({0, 0})->typeCell = TypeCell::CellTunnel;
  EXPECT_TRUE(even.TryPlaceObjectToCell({0, 0}, level::boxObject2x2));
  EXPECT_FALSE(even.TryPlaceObstacle({0, 0}, level::boxObject2x2));

  const Grid odd(9, 12, 1);
  // Counted from the right, nine columns start blocks at x 7, 5, 3 and 1, and column 0 is left
  // over.
  EXPECT_TRUE(odd.TryPlaceObjectToCell({1, 0}, level::boxObject2x2));
  EXPECT_FALSE(odd.TryPlaceObjectToCell({0, 0}, level::boxObject2x2));
}

TEST_F(Search, ATieLinksToTheCellThatWasSeededFirst) {
  LevelData& drawn = Build(DrawnLevel({"...", "AA.", "AA."}));
  CalculateCellCost(drawn.grid, *drawn.ListHoles[0]);
  // The right side's (3, 2) comes before the top row in the ring, but (4, 4) lies beyond the corner
  // (3, 3), whose upward neighbour is seeded before its right one.
  EXPECT_THAT(PathToHole(drawn.grid, {4, 4}), ElementsAre(GridPoint{3, 4}, GridPoint{3, 3}));
  EXPECT_EQ(drawn.grid.At({5, 5})->cellCost, 4);
}

TEST_F(Search, OnlyOpenGroupsOfItsColourLetTheFloodThrough) {
  struct Case {
    const char* name;
    void (*block)(level::GroupHumanJson&);
    int left;
  };
  const Case cases[] = {
      {"same colour", [](auto&) {}, 0},
      {"other colour", [](auto& group) { group.ColorIdGroup = 1; }, 2},
      {"iced", [](auto& group) { group.CountIce = 9; }, 2},
      {"hidden", [](auto& group) { group.typeGroupHuman = level::TypeGroupHuman::HumanSecret; }, 2},
  };
  for (const Case& c : cases) {
    LevelDataJson drawn = DrawnLevel({"AA0.0", "AA###"}, {"0"});
    // The nearer group stands in the only way to the farther one, so if it blocks, both stay.
    c.block(drawn.ListGroupHuman[0]);
    Start(drawn);
    Play({0});
    EXPECT_EQ(GroupsLeft(), c.left) << c.name;
  }
}

TEST_F(Search, TakesTheEightNearestAndBreaksTiesByListOrder) {
  // Three cups seat 48 and nine groups bring 36, so it is not a lack of room that leaves one
  // behind.
  Start(DrawnLevel({"0000AA00000", "####AA#####"}, {"000"}));
  Play({0});
  EXPECT_EQ(GroupsLeft(), 1);
  EXPECT_TRUE(HasGroupAt(20, 2));

  LevelDataJson tie = DrawnLevel({"0AA0", "#AA#"}, {"0"});
  // Closing after 4 characters leaves room for a single group, and the swap puts the right one
  // first in the list.
  tie.listHoles[0].ClosedHole = 4;
  std::swap(tie.ListGroupHuman[0], tie.ListGroupHuman[1]);
  Start(tie);
  Play({0});
  EXPECT_TRUE(HasGroupAt(0, 2));
  EXPECT_FALSE(HasGroupAt(6, 2));
}

TEST_F(Search, TheCellsOfWalkersAreFreeAtOnce) {
  Start(DrawnLevel({"AA01", "AA.#", "BB.#", "BB##"}, {"0", "1"}));
  TapHole(0);
  // Group 1 can be reached just through the cells that group 0 left at the tap before, with no
  // wait between them.
  TapHole(1);
  TapHole(0);
  EXPECT_THAT(State().columns, ElementsAre(Fills{{0, 4}}, Fills{{1, 4}}));
}

TEST_F(Search, TheSpareFindersGoRoundWhatTheyMayNotEnter) {
  const Grid& grid = Build(DrawnLevel({"00AA", "1.AA", "..#."})).grid;
  // Six steps and the start make seven points. Further down, (6, 0) is free but shut in by the
  // crate and the hole.
  EXPECT_EQ(AStarPathfinding::FindPath(grid, {0, 0}, {3, 3})->size(), 7u);
  EXPECT_EQ(AStarPathfinding::FindPath(grid, {0, 0}, {0, 0}), Path(1));
  EXPECT_FALSE(AStarPathfinding::FindPath(grid, {0, 0}, {6, 0}));

  const Path through{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}};
  EXPECT_EQ(DijkstraPathfinding::FindPath(grid, {1, 4}, {5, 4}), through);
  EXPECT_FALSE(DijkstraPathfinding::FindPath(grid, {1, 4}, {0, 2}));
  EXPECT_FALSE(DijkstraPathfinding::FindPath(grid, {1, 4}, {-1, 2}));
}

TEST(Timeline, RunsDueActionsNewestFirstAndNeverInTheStepThatAddsThem) {
  Timeline timeline;
  std::string order;
  timeline.AddActionGame(0, [&] {
    order += 'a';
    timeline.AddActionGame(0, [&] { order += 'c'; });
  });
  timeline.AddActionGame(0, [&] { order += 'b'; });
  timeline.AddActionGame(0.1f, [&] { order += 'd'; });
  // Runs b, then a. The c that a adds is due at once but waits for the next step.
  timeline.Advance(0);
  EXPECT_EQ(order, "ba");
  timeline.Advance(0);
  EXPECT_EQ(order, "bac");
  timeline.Advance(0.1f);
  EXPECT_EQ(order, "bacd");
  EXPECT_TRUE(timeline.IsIdle());
}

}  // namespace
}  // namespace board
