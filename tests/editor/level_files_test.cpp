/*
 * Checks how the editor tool reads and writes level files and how it tracks the base levels it has
 * used up. Most tests drive a CreateLevel over a temporary project folder: a board comes from
 * GenerateGrid, a base level or a saved file, and SaveLevel writes it as JSON. A save can also
 * take a base level off the list and append its position to a record in the preferences, which a
 * newly built CreateLevel replays. A position refers to the list as it stood at that save, so the
 * record has a meaning only when replayed in order.
 */
#include <filesystem>

#include "editor/tool_fixture.h"
#include "engine/core/files.h"
#include "level/level_text.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

using Files = ToolFixture;

TEST(BaseLevels, TheRecordReplaysFromTheFullListAndSkipsWhatIsNoPosition) {
  // In the entries checked here the level number is the position plus 50: 0 gives Level50, 138
  // gives Level188 and 249 gives Level299.
  std::vector<std::string> names = BaseLevelNames();
  ASSERT_EQ(names.size(), 250u);
  EXPECT_EQ(names.front(), "LevelsJson/Level50");
  EXPECT_EQ(names[138], "LevelBackUp/Level188");
  EXPECT_EQ(names.back(), "LevelBackUp/Level299");

  support::LogCapture log;
  // Entries apply in turn to a shrinking list. The first 3 removes Level53, the second removes
  // Level54, which has moved up into its place, and 0 removes Level50. That leaves 51, 52 and 55
  // in front, and 247 names. The other four entries (x, the empty one, -1 and 900) are skipped
  // with one log line apiece.
  ReplayUsedBaseLevels(names, "3;3;x;;-1;900;0");
  EXPECT_EQ(names.size(), 247u);
  EXPECT_EQ(names[0], "LevelsJson/Level51");
  EXPECT_EQ(names[2], "LevelsJson/Level55");
  EXPECT_EQ(log.Take().size(), 4u);
}

TEST(FileNames, OnlyANameOfTheFolderItselfIsTaken) {
  for (const std::string_view name : {"Level57", "Level 1", "level-2_b"}) {
    EXPECT_TRUE(IsSafeFileName(name)) << name;
  }
  // Separators of either kind, a leading dot, a line break and the empty name are refused, while
  // the space, hyphen and underscore above pass.
  for (const std::string_view name : {"", "../Level1", "a/b", "a\\b", ".hidden", "..", "a\nb"}) {
    EXPECT_FALSE(IsSafeFileName(name)) << name;
  }
}

TEST_F(Files, ABaseLevelGivesItsGridHolesInFreshColoursAndObstacles) {
  // Position 1 of the untouched list is Level51, so the fixture has to be stored under that name
  // for the draw below to find it.
  AddBaseLevel("Level7.json", "LevelsJson/Level51");
  ASSERT_TRUE(tool.CreateLevelFromBase(1));
  const level::LevelDataJson& data = *tool.Level();
  EXPECT_EQ(data.SizeX, 10);
  EXPECT_EQ(data.SizeY, 12);
  EXPECT_TRUE(data.ListGroupHuman.empty());
  EXPECT_TRUE(data.listTunnels.empty());
  EXPECT_TRUE(data.ListVerticalHoleExitJsons.empty());
  ASSERT_EQ(data.listHoles.size(), 2u);
  // The colours are chosen anew, so the test asks only that the two differ, not which ones they
  // are.
  EXPECT_NE(data.listHoles[0].ColorIdHole, data.listHoles[1].ColorIdHole);
  EXPECT_EQ(data.listHoles[0].ClosedHole, 8);
  for (const level::HoleJson& hole : data.listHoles) {
    EXPECT_EQ(hole.KeyHole, level::kNoKey);
    EXPECT_LE(hole.CountDownBomb, 0);
    EXPECT_EQ(hole.UpColorId, level::kNoColor);
  }
  EXPECT_EQ(data.listObstacles.size(), 2u);
}

TEST_F(Files, EachSaveMarksTheBaseLevelAtThePositionOfTheLastDraw) {
  // Before any draw, a save marks the first base level.
  tool.GenerateGrid();
  ASSERT_TRUE(tool.SaveLevel());
  EXPECT_EQ(preferences.GetString(kBaseLevelUsedKey), "0");
  EXPECT_EQ(tool.BaseLevels()[0], "LevelsJson/Level51");

  // Two saves after one draw mark its position twice: the second time, the level that moved up
  // into it. A new grid between them changes nothing of that.
  AddBaseLevel("Level50.json", "LevelsJson/Level54");
  // The first save took Level50 out, so position 3 now holds Level54, the name under which the
  // fixture was just stored. The two saves below remove Level54 and then Level55, which leaves
  // Level56 at that position.
  ASSERT_TRUE(tool.CreateLevelFromBase(3));
  tool.values.LevelId = 57;
  ASSERT_TRUE(tool.SaveLevel());
  tool.GenerateGrid();
  ASSERT_TRUE(tool.SaveLevel());
  EXPECT_EQ(preferences.GetString(kBaseLevelUsedKey), "0;3;3");
  EXPECT_EQ(tool.BaseLevels()[3], "LevelsJson/Level56");
  EXPECT_TRUE(
      fs::is_regular_file(fs::path(project.Path()) / "assets/Resources/LevelsJson/Level57.json"));

  // The next start replays the record.
  CreateLevel next(preferences, ProjectFolder(project.Path()), random, stopwatch);
  EXPECT_EQ(next.BaseLevels(), tool.BaseLevels());
}

TEST_F(Files, ASaveAfterTheLastDrawnPlaceIsGoneMarksNothing) {
  AddBaseLevel("Level50.json", "LevelBackUp/Level299");
  ASSERT_TRUE(tool.CreateLevelFromBase(249));
  // Position 249 is the last of 250. This save removes it, so the list now ends at 248. The next
  // save still succeeds and writes its file, but finds nothing to mark and leaves the record as it
  // was.
  ASSERT_TRUE(tool.SaveLevel());
  ASSERT_TRUE(tool.SaveLevel());
  EXPECT_EQ(preferences.GetString(kBaseLevelUsedKey), "249");
  EXPECT_EQ(tool.BaseLevels().size(), 249u);
  EXPECT_TRUE(Logged("No base level is left at position 249"));
}

// D makes way for the board it draws; a draw that gives none leaves the old board, which may not
// have been saved.
TEST_F(Files, ADrawThatGivesNoBoardSaysWhyAndKeepsTheBoard) {
  tool.GenerateGrid();
  Select(TypeAction::AddObstacle);
  Click(MouseButton::Left, {0, 0});
  const level::LevelDataJson before = *tool.Level();
  ASSERT_TRUE(tool.SaveLevel());

  // No base level file was added to this project, so the draw fails whichever position it picks.
  EXPECT_FALSE(tool.CreateLevelFromRandomBase());
  EXPECT_TRUE(Logged("Không tìm thấy file JSON tại: "));
  EXPECT_EQ(*tool.Level(), before);
  // Nor does it move the position that the next save marks.
  ASSERT_TRUE(tool.SaveLevel());
  EXPECT_EQ(preferences.GetString(kBaseLevelUsedKey), "0;0");

  // Builds 250 zeros. Each one takes the first name that is left, so replaying them all empties
  // the list.
  std::string everyPosition = "0";
  for (int entry = 1; entry < 250; ++entry) everyPosition += ";0";
  preferences.SetString(kBaseLevelUsedKey, everyPosition);
  CreateLevel usedUp(preferences, ProjectFolder(project.Path()), random, stopwatch);
  usedUp.GenerateGrid();
  EXPECT_TRUE(usedUp.BaseLevels().empty());
  EXPECT_FALSE(usedUp.CreateLevelFromRandomBase());
  EXPECT_TRUE(usedUp.HasBoard());
  EXPECT_TRUE(Logged("every base level has been used"));
}

TEST_F(Files, ALoadTakesEveryFieldThatASaveWrites) {
  // A width other than the file's 10, so that the check of SizeX below passes only if the load
  // sets it.
  tool.values.SizeX = 20;
  tool.GenerateGrid();
  const fs::path saved = fs::path(project.Path()) / "assets/Resources/LevelsJson/Level7.json";
  CopyLevel(FixtureLevels() / "Level7.json", saved);

  ASSERT_TRUE(tool.LoadLevelFromJsonData("Level7"));
  const level::LevelDataJson file = *level::ParseLevel(*engine::ReadFile(saved.string())).level;
  EXPECT_EQ(*tool.Level(), file);
  EXPECT_EQ(tool.values.LevelId, 7);
  EXPECT_EQ(tool.values.Difficult, 2);
  EXPECT_EQ(tool.values.SizeX, 10);
  // The counters take the tunnel's people too.
  EXPECT_EQ(tool.CountColors()[1], 16);
  EXPECT_EQ(tool.TotalCount(), 16);

  ASSERT_TRUE(tool.SaveLevel());
  level::LevelDataJson again = *level::ParseLevel(*engine::ReadFile(saved.string())).level;
  // The file gets the number of columns that it really has.
  EXPECT_EQ(again.amountColumnHoleExit, 3);
  // With this one number made equal, comparing the whole structs covers all the other fields at
  // once.
  again.amountColumnHoleExit = file.amountColumnHoleExit;
  EXPECT_EQ(again, file);
}

TEST_F(Files, AFileThatCannotBeUsedLeavesTheBoardAsItWas) {
  tool.GenerateGrid();
  Select(TypeAction::AddObstacle);
  Click(MouseButton::Left, {0, 0});
  const level::LevelDataJson before = *tool.Level();
  const fs::path folder = fs::path(project.Path()) / "assets/Resources/LevelsJson";
  // Level2 breaks off in the middle of its JSON, Level3 puts a hole at column 12 of a grid 10
  // wide, Level4 uses colour 9 and Level5 direction -1. Level1 is never written, so it stands for
  // the missing file.
  ASSERT_TRUE(engine::WriteFile((folder / "Level2.json").string(), "{\"SizeX\": 10, \"SizeY\":"));
  ASSERT_TRUE(engine::WriteFile((folder / "Level3.json").string(),
                                R"({"SizeX": 10, "SizeY": 10, "listHoles": [{"indexX": 12}]})"));
  ASSERT_TRUE(
      engine::WriteFile((folder / "Level4.json").string(),
                        R"({"SizeX": 10, "SizeY": 10, "ListGroupHuman": [{"ColorIdGroup": 9}]})"));
  ASSERT_TRUE(engine::WriteFile(
      (folder / "Level5.json").string(),
      R"({"SizeX": 10, "SizeY": 10, "listTunnels": [{"DirectTunnel": -1, "listColorIdGroupMan": []}]})"));
  AddBaseLevel("Level7.json", "LevelsJson/Level50");
  // Cut to 40 bytes, the base level is still found at position 0 but can no longer be parsed,
  // which is a different failure from a missing file.
  fs::resize_file(ProjectFolder(project.Path()).BaseLevelPath("LevelsJson/Level50"), 40);

  for (const std::string_view name :
       {"Level1", "Level2", "Level3", "Level4", "Level5", "../Level7"}) {
    EXPECT_FALSE(tool.LoadLevelFromJsonData(name)) << name;
  }
  EXPECT_FALSE(tool.CreateLevelFromBase(0));
  // One comparison after all seven attempts is enough, since a change made by any of them would
  // still show here.
  EXPECT_EQ(*tool.Level(), before);
  EXPECT_TRUE(Logged("There is no level file"));
  EXPECT_TRUE(Logged("off the grid"));
  EXPECT_TRUE(Logged("colour is 9"));
  EXPECT_TRUE(Logged("direction is -1"));
  EXPECT_TRUE(Logged("no level name"));
}

TEST_F(Files, ATunnelFacingNoneOfTheFourSidesOpensFacingUp) {
  const fs::path folder = fs::path(project.Path()) / "assets/Resources/LevelsJson";
  ASSERT_TRUE(engine::WriteFile(
      (folder / "Level6.json").string(),
      R"({"SizeX": 10, "SizeY": 10, "listTunnels": [{"DirectTunnel": 7, "listColorIdGroupMan": [1]}]})"));
  // Direction 7 is treated differently from the -1 that makes a file unusable: the load succeeds,
  // replaces it with 0 and logs the change.
  ASSERT_TRUE(tool.LoadLevelFromJsonData("Level6"));
  EXPECT_EQ(tool.Level()->listTunnels.at(0).DirectTunnel, 0);
  EXPECT_TRUE(Logged("a tunnel's direction 7 is taken as 0"));
  // The cell map built from the level has to agree with the corrected direction, not just the
  // field itself.
  EXPECT_EQ(CellMap(*tool.Level()).At({0, 2})->typeCell, TypeCell::CellLockTunnel);
}

TEST_F(Files, ALayerOfANegativeColourOpensAsNoLayer) {
  const fs::path folder = fs::path(project.Path()) / "assets/Resources/LevelsJson";
  ASSERT_TRUE(engine::WriteFile(
      (folder / "Level6.json").string(),
      R"({"SizeX": 10, "SizeY": 10, "listHoles": [{"ColorIdHole": 2, "UpColorId": -2, "CountUpColor": 8}]})"));
  // The load turns -2 into kNoColor, so a single value stands for a hole without a layer.
  ASSERT_TRUE(tool.LoadLevelFromJsonData("Level6"));
  EXPECT_EQ(tool.Level()->listHoles.at(0).UpColorId, level::kNoColor);
}

TEST_F(Files, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
  tool.GenerateGrid();
  tool.values.LevelId = 5;
  const fs::path folder = fs::path(project.Path()) / "assets/Resources/LevelsJson";
  ASSERT_TRUE(engine::WriteFile((folder / "Level5.json").string(), "old"));
  // A folder where the temporary file would go.
  fs::create_directories(folder / "Level5.json.tmp");
  // Turns true only if the signal arrives with false. A save that fails without any signal leaves
  // it false and fails the test.
  bool failed = false;
  const engine::Connection connection = tool.finished.Connect([&](bool ok) { failed = !ok; });

  EXPECT_FALSE(tool.SaveLevel());
  EXPECT_TRUE(failed);
  // The new text goes to the temporary file first, so a failure there leaves the level file
  // untouched.
  EXPECT_EQ(engine::ReadFile((folder / "Level5.json").string()), "old");
  EXPECT_TRUE(Logged("nothing was saved"));
  EXPECT_FALSE(Logged("Saved JSON to"));
}

}  // namespace
}  // namespace editor
