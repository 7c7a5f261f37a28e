/*
 * Builds cell maps from hand-written levels and checks which cell type and list index each cell
 * reports, and which anchors accept a block.
 */
#include "editor/cell_map.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

using level::boxObject2x2;
using level::boxObject4x4;

TEST(CellMap, ATunnelsExitLocksOnlyFreeCellsAndNoneOffTheGrid) {
  level::LevelDataJson data{.SizeX = 8, .SizeY = 8};
  data.ListGroupHuman.push_back({.ColorIdGroup = 1, .indexX = 3, .indexY = 2});
  data.listTunnels.push_back({2, 0, /*DirectTunnel=*/0, {1}});
  // Direction 3 points towards larger x, so this exit would start at x = 8, just past the last
  // column, 7.
  data.listTunnels.push_back({6, 6, /*DirectTunnel=*/3, {}});
  const CellMap map(data);

  // The exit block (2, 2) to (3, 3): the group keeps the cells that it stands on.
  EXPECT_EQ(map.At({2, 2})->typeCell, TypeCell::CellLockTunnel);
  EXPECT_EQ(map.At({2, 3})->typeCell, TypeCell::CellLockTunnel);
  EXPECT_EQ(map.At({3, 2})->typeCell, TypeCell::CellHuman);
  EXPECT_EQ(map.At({3, 3})->index, 0);
  EXPECT_FALSE(map.At({8, 6}));
  EXPECT_EQ(map.At({6, 6})->typeCell, TypeCell::CellTunnel);
  EXPECT_EQ(map.At({6, 6})->index, 1);
}

TEST(CellMap, GroupsAndHolesKeepToTheLatticeObstaclesDoNot) {
  level::LevelDataJson data{.SizeX = 10, .SizeY = 9};
  data.listObstacles.push_back({4, 4});
  const CellMap map(data);
  struct Case {
    GridPoint anchor;
    bool isObject, isObstacle;
  };
  // Group and hole anchors must lie an even distance from the far edges: with size 10 by 9, x is
  // even and y odd. So (0, 0) fails for objects only, while (4, 3) fails for both because its
  // block covers the obstacle at (4, 4).
  for (const Case& c :
       {Case{{0, 1}, true, true}, Case{{0, 0}, false, true}, Case{{1, 1}, false, true},
        Case{{8, 7}, true, true}, Case{{8, 8}, false, false}, Case{{4, 3}, false, false},
        Case{{-2, 1}, false, false}}) {
    EXPECT_EQ(map.TryPlaceObjectToCell(c.anchor, boxObject2x2), c.isObject)
        << c.anchor.x << "," << c.anchor.y;
    EXPECT_EQ(map.TryPlaceObstacle(c.anchor, boxObject2x2), c.isObstacle)
        << c.anchor.x << "," << c.anchor.y;
  }
  EXPECT_TRUE(map.TryPlaceObjectToCell({0, 1}, boxObject4x4));
  // On the lattice, but columns 2 to 5 and rows 3 to 6 take in (4, 4).
  EXPECT_FALSE(map.TryPlaceObjectToCell({2, 3}, boxObject4x4));
}

}  // namespace
}  // namespace editor
