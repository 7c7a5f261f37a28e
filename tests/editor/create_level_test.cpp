#include "editor/tool_fixture.h"
#include "level/level_text.h"

namespace editor {
namespace {

using testing::ElementsAre;

using Editing = ToolFixture;

TEST_F(Editing, ADragPlacesAGroupOnEachFreeBlockPassedAndTheCountersFollow) {
  tool.GenerateGrid();
  Select(TypeAction::AddGroup);
  tool.OnButtonColor(3);
  tool.PointerDown(MouseButton::Left);
  // Every cell of a row of blocks, and each block twice: one group per block.
  for (int x = 0; x < 8; ++x)
    tool.PointerHeld(MouseButton::Left, {.cell = GridPoint{x, 1}}, kFrame);
  tool.PointerHeld(MouseButton::Left, {.cell = GridPoint{1, 0}}, kFrame);
  tool.PointerUp(MouseButton::Left);

  const auto& groups = tool.Level()->ListGroupHuman;
  ASSERT_EQ(groups.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(groups[i].indexX, 2 * i);
    EXPECT_EQ(groups[i].indexY, 0);
    EXPECT_EQ(groups[i].ColorIdGroup, 3);
  }
  EXPECT_EQ(tool.CountColors()[3], 16);
  EXPECT_EQ(tool.TotalCount(), 16);

  // A right click on any cell of a group takes it away.
  Select(TypeAction::AddGroup);
  Click(MouseButton::Right, {3, 1});
  EXPECT_EQ(tool.Level()->ListGroupHuman.size(), 3u);
  EXPECT_EQ(tool.CountColors()[3], 12);
}

TEST_F(Editing, PlacementKeepsBlocksOnTheLatticeAndOffEachOther) {
  tool.values.SizeX = 12;
  tool.values.SizeY = 14;
  tool.GenerateGrid();
  Select(TypeAction::AddHole);
  Click(MouseButton::Left, {9, 11});   // the block at (8, 10): the top-right corner
  Click(MouseButton::Left, {10, 12});  // would leave the grid
  Click(MouseButton::Left, {6, 10});   // would overlap the first
  ASSERT_EQ(tool.Level()->listHoles.size(), 1u);
  EXPECT_EQ(tool.Level()->listHoles[0].indexX, 8);
  EXPECT_EQ(tool.Level()->listHoles[0].KeyHole, level::kNoKey);

  // An odd width leaves no anchor an even distance from the right edge for holes and groups, but
  // obstacles are free of that rule.
  tool.values.SizeX = 11;
  tool.GenerateGrid();
  Click(MouseButton::Left, {0, 0});
  Select(TypeAction::AddObstacle);
  Click(MouseButton::Left, {0, 0});
  EXPECT_TRUE(tool.Level()->listHoles.empty());
  EXPECT_EQ(tool.Level()->listObstacles.size(), 1u);
}

TEST_F(Editing, ATunnelFacesItsFirstFreeSideTakesColoursAndTurns) {
  tool.GenerateGrid();
  Select(TypeAction::AddHole);
  Click(MouseButton::Left, {0, 0});
  Select(TypeAction::AddTunnel);
  // Above it is free: direction 0.
  Click(MouseButton::Left, {6, 6});
  ASSERT_EQ(tool.Level()->listTunnels.size(), 1u);
  EXPECT_EQ(tool.Level()->listTunnels[0].DirectTunnel, 0);
  Click(MouseButton::Left, {6, 6});
  Click(MouseButton::Left, {7, 7});
  EXPECT_THAT(
      tool.Level()->listTunnels[0].listColorIdGroupMan,
      ElementsAre(tool.Level()->listHoles[0].ColorIdHole, tool.Level()->listHoles[0].ColorIdHole));
  EXPECT_EQ(tool.CountColors()[tool.Level()->listHoles[0].ColorIdHole], 8);
  EXPECT_EQ(tool.TotalCount(), 0);

  // Its exit is locked: no group may stand there, and a turn skips a side that is taken.
  Select(TypeAction::AddGroup);
  Click(MouseButton::Left, {6, 8});
  Click(MouseButton::Left, {6, 4});
  EXPECT_EQ(tool.Level()->ListGroupHuman.size(), 1u);
  EXPECT_EQ(tool.Level()->ListGroupHuman[0].indexY, 4);
  Select(TypeAction::PickDirecTunnel);
  Click(MouseButton::Left, {6, 6});
  EXPECT_EQ(tool.Level()->listTunnels[0].DirectTunnel, 2);

  // Taking the tunnel away takes its people from the counters.
  Click(MouseButton::Right, {6, 6});
  EXPECT_TRUE(tool.Level()->listTunnels.empty());
  EXPECT_EQ(tool.CountColors()[tool.Level()->listHoles[0].ColorIdHole], 0);
}

TEST_F(Editing, DeletingAHoleRenumbersTheHolesAndMendsKeysAndTheWaitingLock) {
  tool.values.SizeX = 12;
  tool.values.SizeY = 12;
  tool.GenerateGrid();
  Select(TypeAction::AddHole);
  for (const GridPoint at : {GridPoint{0, 0}, GridPoint{4, 0}, GridPoint{8, 0}, GridPoint{0, 4}}) {
    Click(MouseButton::Left, at);
  }
  ASSERT_EQ(tool.Level()->listHoles.size(), 4u);

  Select(TypeAction::AddLockHole);
  Click(MouseButton::Left, {4, 0});  // hole 1 is the lock
  EXPECT_EQ(tool.Prompt(), "Pick Hole Key");
  Click(MouseButton::Left, {4, 0});  // not its own key
  EXPECT_EQ(tool.Prompt(), "Pick Hole Key");
  Click(MouseButton::Left, {8, 0});  // hole 2 holds its key
  EXPECT_EQ(tool.Prompt(), "Pick Hole Lock");
  EXPECT_EQ(tool.Level()->listHoles[2].KeyHole, 1);
  Click(MouseButton::Left, {0, 4});  // hole 3 waits as the next lock
  EXPECT_EQ(tool.PendingLock(), 3);

  Click(MouseButton::Right, {0, 0});  // hole 0 goes
  const auto& holes = tool.Level()->listHoles;
  ASSERT_EQ(holes.size(), 3u);
  EXPECT_EQ(holes[0].indexInListHole, 0);
  EXPECT_EQ(holes[2].indexInListHole, 2);
  EXPECT_EQ(holes[1].KeyHole, 0);
  EXPECT_EQ(tool.PendingLock(), 2);

  Click(MouseButton::Right, {4, 0});  // the lock goes: its key opens nothing
  EXPECT_EQ(tool.Level()->listHoles[0].KeyHole, level::kNoKey);
  Click(MouseButton::Right, {0, 4});  // the waiting lock goes
  EXPECT_FALSE(tool.PendingLock());
  EXPECT_EQ(tool.Prompt(), "AddLockHole");
}

TEST_F(Editing, HeldButtonsStepIceOncePerPeriod) {
  tool.GenerateGrid();
  tool.values.FirstNumberIce = 2;
  tool.values.numberIce = 4;
  Select(TypeAction::AddGroup);
  Click(MouseButton::Left, {0, 0});
  Select(TypeAction::PickIceHuman);
  // Steps at 0.05 s, 0.1 s and 0.15 s: the first gives 2, each further one 4 more.
  Hold(MouseButton::Left, {1, 1}, 0.16f);
  EXPECT_EQ(tool.Level()->ListGroupHuman[0].CountIce, 10);
  Hold(MouseButton::Right, {0, 1}, 0.11f);
  EXPECT_EQ(tool.Level()->ListGroupHuman[0].CountIce, 2);
  Hold(MouseButton::Right, {0, 1}, 0.5f);
  EXPECT_EQ(tool.Level()->ListGroupHuman[0].CountIce, 0);
}

TEST_F(Editing, HoleMarksComeAndGoAndTheUsedColoursFollow) {
  tool.GenerateGrid();
  tool.OnButtonColor(6);
  Select(TypeAction::PickHoleBlocked);
  Click(MouseButton::Left, {0, 0});  // a closed hole of the current colour, where there was none
  Click(MouseButton::Left, {2, 2});
  EXPECT_EQ(tool.Level()->listHoles[0].ClosedHole, 8);
  EXPECT_THAT(tool.ColorsUsed(), ElementsAre(6));

  tool.OnButtonColor(2);
  Select(TypeAction::AddLayerHole);
  Click(MouseButton::Left, {0, 0});
  EXPECT_THAT(tool.ColorsUsed(), ElementsAre(2, 6));
  Select(TypeAction::PickColor);
  tool.OnButtonColor(4);
  Click(MouseButton::Left, {0, 0});
  EXPECT_THAT(tool.ColorsUsed(), ElementsAre(2, 4));
  Select(TypeAction::AddLayerHole);
  Click(MouseButton::Right, {3, 3});
  EXPECT_THAT(tool.ColorsUsed(), ElementsAre(4));
  EXPECT_EQ(tool.Level()->listHoles[0].UpColorId, level::kNoColor);
  EXPECT_EQ(tool.Level()->listHoles[0].CountUpColor, -1);

  Select(TypeAction::AddBombHole);
  Click(MouseButton::Left, {0, 0});
  EXPECT_EQ(tool.Level()->listHoles[0].CountDownBomb, tool.values.CountBombHole);
  Click(MouseButton::Right, {0, 0});
  EXPECT_EQ(tool.Level()->listHoles[0].CountDownBomb, -1);
}

TEST_F(Editing, CommandsWithoutABoardOrASolutionSaySo) {
  for (const auto& command :
       {&CreateLevel::SaveLevel, &CreateLevel::AutoFillGroupHuman,
        &CreateLevel::CreateHoleExitFromAmountGroupHuman, &CreateLevel::AutoPick}) {
    EXPECT_FALSE((tool.*command)());
  }
  EXPECT_TRUE(Logged("S: there is no board yet"));
  EXPECT_TRUE(Logged("Z: there is no board yet"));
  EXPECT_TRUE(Logged("A: there is no board yet"));
  EXPECT_TRUE(Logged("F: there is no board yet"));

  AddBaseLevel("Level50.json", "LevelsJson/Level50");
  ASSERT_TRUE(tool.CreateLevelFromBase(0));
  ASSERT_TRUE(tool.AutoFillGroupHuman());
  ASSERT_TRUE(tool.Solution());

  // An edit makes the solution stale.
  Select(TypeAction::AddObstacle);
  Click(MouseButton::Right, {1, 1});
  EXPECT_FALSE(tool.Solution());
  EXPECT_FALSE(tool.CreateHoleExitFromAmountGroupHuman());
  EXPECT_TRUE(Logged("A: there is no solution of this board"));
  Select(TypeAction::PickIceHuman);
  EXPECT_FALSE(tool.AutoPick());
  EXPECT_TRUE(Logged("F: there is no solution of this board"));
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

/// Two blenders, in colours 1 and 2, with a cup of people each, and a closed blender of colour 3
/// that takes 4: cleared by a move of each open blender.
class SmallBoard : public ToolFixture {
 protected:
  void SetUp() override {
    tool.GenerateGrid();
    Select(TypeAction::AddHole);
    Click(MouseButton::Left, {0, 0});
    Click(MouseButton::Left, {4, 0});
    Select(TypeAction::PickColor);
    for (const auto& [x, color] : {std::pair{0, 1}, std::pair{4, 2}}) {
      tool.OnButtonColor(color);
      Click(MouseButton::Left, {x, 0});
    }
    Select(TypeAction::AddGroup);
    for (const int row : {4, 6}) {
      tool.OnButtonColor(row == 4 ? 1 : 2);
      for (int x = 0; x < 8; x += 2) Click(MouseButton::Left, {x, row});
    }
    ASSERT_EQ(tool.CountColors()[1], 16);
    ASSERT_EQ(tool.CountColors()[2], 16);
  }

  void AddClosedHole() {
    tool.OnButtonColor(3);
    Select(TypeAction::PickHoleBlocked);
    Click(MouseButton::Left, {8, 0});
  }
};

TEST_F(SmallBoard, TheSceneGroupStepKeepsToTheQuotaAndTakesBackOnlyItsOwnGroups) {
  const level::LevelDataJson before = *tool.Level();
  ASSERT_THAT(tool.ColorsUsed(), ElementsAre(1, 2));
  ASSERT_TRUE(tool.AutoCreateGroupHuman(2, {32, 24}));
  const solver::ColorCounts grown = tool.CountColors();
  EXPECT_GT(grown[1], 16);
  EXPECT_LE(grown[1], 32);
  EXPECT_EQ(grown[2], 24);
  tool.ClearBackUpAuto();
  const level::LevelDataJson committed = *tool.Level();

  // A quota already met places nothing of that colour.
  tool.AutoCreateGroupHuman(5, {64, 24});
  EXPECT_EQ(tool.CountColors()[2], 24);
  tool.BackToBackUpAuto();
  EXPECT_EQ(*tool.Level(), committed);
  EXPECT_FALSE(tool.AutoCreateGroupHuman(3, {16, 16}));
  EXPECT_FALSE(tool.AutoCreateGroupHuman(3, {16}));

  // A fill keeps what the step placed.
  tool.AutoCreateGroupHuman(1, {64, 64});
  tool.AutoFillGroupHuman();
  const level::LevelDataJson filled = *tool.Level();
  tool.BackToBackUpAuto();
  EXPECT_EQ(*tool.Level(), filled);
  EXPECT_NE(filled, before);
}

TEST_F(SmallBoard, WhileTheLayoutsShowTheLeftButtonLeavesTheBoardAlone) {
  ASSERT_TRUE(tool.CheckCells());
  tool.CreateHoleExitFromAmountGroupHuman();
  ASSERT_FALSE(tool.Results().empty());
  EXPECT_TRUE(tool.IsResultListShown());
  const level::LevelDataJson before = *tool.Level();

  Select(TypeAction::AddObstacle);
  tool.PointerDown(MouseButton::Left);
  EXPECT_TRUE(tool.PointerHeld(MouseButton::Left, {.cell = GridPoint{10, 12}}, kFrame));
  tool.PointerUp(MouseButton::Left);
  Select(TypeAction::PickColor);
  Click(MouseButton::Left, {0, 0});
  tool.PointerDown(MouseButton::Left);
  tool.PointerHeld(MouseButton::Left, {.cup = CupPlace{0, 0}}, kFrame);
  tool.PointerUp(MouseButton::Left);
  EXPECT_EQ(*tool.Level(), before);
  EXPECT_TRUE(Logged("X hides them"));
  // The right button still deletes.
  Click(MouseButton::Right, {1, 5});
  EXPECT_EQ(tool.TotalCount(), 28);

  tool.ToggleResultList();
  Select(TypeAction::AddObstacle);
  Click(MouseButton::Left, {10, 12});
  EXPECT_EQ(tool.Level()->listObstacles.size(), 1u);
}

TEST_F(SmallBoard, AFailedFillStillLetsTheLayoutsComeAgain) {
  ASSERT_TRUE(tool.CheckCells());
  // Two cups in two columns have two layouts; the first search offers both.
  tool.CreateHoleExitFromAmountGroupHuman();
  EXPECT_EQ(tool.Results().size(), 2u);
  tool.CreateHoleExitFromAmountGroupHuman();
  EXPECT_TRUE(tool.Results().empty());

  // A closed blender of 4 cannot be given a whole cup, so the fill fails.
  tool.ToggleResultList();
  AddClosedHole();
  ASSERT_EQ(tool.Level()->listHoles.size(), 3u);
  EXPECT_FALSE(tool.AutoFillGroupHuman());
  ASSERT_TRUE(tool.CheckCells());
  tool.CreateHoleExitFromAmountGroupHuman();
  EXPECT_EQ(tool.Results().size(), 2u);
}

TEST_F(SmallBoard, ALayoutSearchDeletesTheLevelsOldReport) {
  tool.values.LevelId = 12;
  const std::filesystem::path report =
      ProjectFolder(project.Path()).DataFolder() / "Reports" / "Level12.csv";
  std::filesystem::create_directories(report.parent_path());
  { std::ofstream(report) << "old"; }
  ASSERT_TRUE(tool.CheckCells());
  tool.CreateHoleExitFromAmountGroupHuman();
  EXPECT_FALSE(std::filesystem::exists(report));
  EXPECT_TRUE(Logged("Đã xóa file: " + report.string()));
}

TEST_F(SmallBoard, TheFloodLogIsTheDesignersToTurnOn) {
  ASSERT_TRUE(tool.CheckCells());
  EXPECT_FALSE(Logged("BFS CHECKKKKKKK: "));
  tool.SetValidDebug(true);
  ASSERT_TRUE(tool.CheckLevel());
  EXPECT_TRUE(Logged("BFS CHECKKKKKKK: "));
  EXPECT_TRUE(Logged("BFS WIDEN: "));
  tool.SetValidDebug(false);
  log.Take();
  ASSERT_TRUE(tool.CheckCells());
  for (const std::string& line : log.Take()) EXPECT_EQ(line.find("BFS"), std::string::npos);
}

TEST_F(Editing, TheToolsOwnTextsStandAsWritten) {
  tool.values.SizeX = 11;
  tool.GenerateGrid();
  EXPECT_TRUE(Logged("ti le map : 1"));
  Select(TypeAction::AddObstacle);
  Click(MouseButton::Left, {10, 0});
  EXPECT_TRUE(tool.Level()->listObstacles.empty());
  EXPECT_TRUE(Logged("khong du cho"));

  // The project holds no base level, so whatever D draws is missing.
  EXPECT_FALSE(tool.CreateLevelFromRandomBase());
  EXPECT_TRUE(Logged("Không tìm thấy file JSON tại: " +
                     ProjectFolder(project.Path()).PackFolder().string()));
}

}  // namespace
}  // namespace editor
