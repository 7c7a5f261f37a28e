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

using Bombs = ToolFixture;

TEST_F(Bombs, ALevelWithTheBombsOfKeyFIsWonInTheGameByItsSolution) {
  AddBaseLevel("Level50.json", "LevelsJson/Level50");
  ASSERT_TRUE(tool.CreateLevelFromRandomBase());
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
