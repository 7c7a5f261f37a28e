#include "board/game_controller.h"
#include "editor/tool_fixture.h"
#include "engine/core/files.h"
#include "level/level_text.h"
#include "solver/stopwatch.h"
#include "support/played_game.h"

// Levels made or checked by the tool, played by the game's own rules.
namespace editor {
namespace {

/// Plays the moves of a solution in the game, and says how the level ended.
board::Outcome PlayInGame(const level::LevelDataJson& data, const solver::Solution& solution) {
  support::PlayedGame game;
  game.levelJson = level::WriteLevel(data, level::JsonLayout::Indented);
  game.StartInLevel(70);
  for (const solver::StepData& move : solution) game.TapHoles({move.holeIndex});
  return game.Board().GetOutcome();
}

TEST(InGame, TheSolverPoursAQueueSlotAsSoonAsItsCupComesForwardAsTheGameDoes) {
  // In this level a slot's pour brings forward the cup of a slot that has already had its turn.
  // The game and the solver pour that slot in the same move. Were it left for the next move, the
  // queue would have no room for the 17th move of this solution, and the solver would find no
  // other way.
  const std::filesystem::path file = FixtureLevels() / "SlotWaitsBesideItsCup.json";
  const std::optional<std::string> text = engine::ReadFile(file.string());
  ASSERT_TRUE(text) << "no fixture at " << file;
  const level::LevelResult read = level::ParseLevel(*text);
  ASSERT_TRUE(read.level) << read.error;

  support::LogCapture log;
  solver::CountingStopwatch stopwatch(50);
  solver::Validate validate(stopwatch);
  ASSERT_TRUE(validate.CheckLevel(*read.level));
  EXPECT_FALSE(validate.Counters().timedOut);
  EXPECT_EQ(PlayInGame(*read.level, *validate.WinPath()), board::Outcome::Won);
}

/// A closed blender of 32 in colour 0 under a layer of 16 in colour 1, and an open one in
/// colour 2.
class Layers : public ToolFixture {
 protected:
  void SetUp() override {
    tool.values.SizeX = 8;
    tool.values.SizeY = 12;
    tool.GenerateGrid();
    tool.OnButtonColor(0);
    Select(TypeAction::PickHoleBlocked);
    for (int click = 0; click < 8; ++click) Click(MouseButton::Left, {0, 0});
    tool.OnButtonColor(1);
    tool.values.CountLayerHole = 16;
    Select(TypeAction::AddLayerHole);
    Click(MouseButton::Left, {0, 0});
    Select(TypeAction::AddHole);
    Click(MouseButton::Left, {4, 0});
    tool.OnButtonColor(2);
    Select(TypeAction::PickColor);
    Click(MouseButton::Left, {4, 0});
    const auto& holes = tool.Level()->listHoles;
    ASSERT_EQ(holes.size(), 2u);
    ASSERT_EQ(holes[0].ClosedHole, 32);
    ASSERT_EQ(holes[0].UpColorId, 1);
    ASSERT_EQ(holes[1].ColorIdHole, 2);
  }

  /// Fills the board, checks it and colours its cups.
  void MakeLevel() {
    ASSERT_TRUE(tool.AutoFillGroupHuman());
    ASSERT_TRUE(tool.CheckLevel());
    tool.CreateHoleExitFromAmountGroupHuman();
    ASSERT_FALSE(tool.Results().empty());
    ASSERT_TRUE(tool.ApplyResult(0));
  }
};

TEST_F(Layers, AClosedBlenderUnderALayerIsFilledForWhatTheGameTakesOfEachColour) {
  // In the game the layer's 16 count against the 32, so only 16 of colour 0 go in before the
  // blender goes; the fill must not give colour 0 more.
  MakeLevel();
  EXPECT_EQ(tool.CountColors()[0], 16);
  EXPECT_EQ(tool.CountColors()[1], 16);
  EXPECT_EQ(PlayInGame(*tool.Level(), tool.Solution().value()), board::Outcome::Won);
}

TEST_F(Layers, AColourWhoseLastMoveGoesIntoALayerGetsNoBomb) {
  // A bomb watches its blender's own colour, which is still on the board when the layer's colour
  // makes its last move: a bomb timed to that move goes off in the game.
  MakeLevel();
  const solver::Solution solution = tool.Solution().value();
  Select(TypeAction::AddBombHole);
  ASSERT_TRUE(tool.AutoPick());
  EXPECT_EQ(PlayInGame(*tool.Level(), solution), board::Outcome::Won);

  int lastIntoLayer = 0;
  for (int move = 0; move < std::ssize(solution); ++move) {
    if (solution[move].humanColor == 1) lastIntoLayer = move + 1;
  }
  ASSERT_GT(lastIntoLayer, 0);
  ASSERT_EQ(solution[lastIntoLayer - 1].holeIndex, 0);
  EXPECT_GT(tool.Level()->listHoles[0].CountDownBomb, lastIntoLayer) << "timed to colour 0";
  level::LevelDataJson timedToTheLayer = *tool.Level();
  timedToTheLayer.listHoles[0].CountDownBomb = lastIntoLayer;
  EXPECT_EQ(PlayInGame(timedToTheLayer, solution), board::Outcome::Bomb);
}

using Bombs = ToolFixture;

TEST_F(Bombs, ALevelWithTheBombsOfKeyFIsWonInTheGameByItsSolution) {
  AddBaseLevel("Level50.json", "LevelsJson/Level50");
  ASSERT_TRUE(tool.CreateLevelFromBase(0));
  ASSERT_TRUE(tool.AutoFillGroupHuman());
  tool.CreateHoleExitFromAmountGroupHuman();
  ASSERT_FALSE(tool.Results().empty());
  ASSERT_TRUE(tool.ApplyResult(0));
  Select(TypeAction::AddBombHole);
  ASSERT_TRUE(tool.AutoPick());
  const level::LevelDataJson& made = *tool.Level();
  ASSERT_TRUE(
      std::ranges::any_of(made.listHoles, [](const auto& hole) { return hole.CountDownBomb > 0; }));
  EXPECT_EQ(PlayInGame(made, tool.Solution().value()), board::Outcome::Won);
}

}  // namespace
}  // namespace editor
