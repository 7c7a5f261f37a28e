#include <filesystem>

#include "editor/board_view.h"
#include "editor/editor_app.h"
#include "editor/editor_scene.h"
#include "editor/result_list.h"
#include "editor/tool_fixture.h"
#include "engine/core/files.h"
#include "level/level_text.h"
#include "playtest/board_player.h"
#include "playtest/driver.h"
#include "playtest/editor_program.h"
#include "support/drawn_level.h"
#include "support/played_game.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

/// The level tool on a project folder of its own, driven by keys and the mouse.
class DrivenTool : public playtest::Driver {
 public:
  explicit DrivenTool(const support::TempFolder& project, const support::TempFolder& data)
      : Driver(playtest::EditorLauncher(), {.dataDir = data.Path(), .project = project.Path()}) {}

  /// Marks every base level but the first used, so that D draws "LevelsJson/Level50". Before the
  /// tool starts.
  void LeaveOnlyTheFirstBaseLevel() {
    std::string used = "1";
    for (std::size_t entry = 2; entry < BaseLevelNames().size(); ++entry) used += ";1";
    Preferences().SetString(kBaseLevelUsedKey, used);
  }

  CreateLevel& Tool() { return playtest::EditorOf(*this).Tool(); }
  EditorScene& Scene() { return playtest::EditorOf(*this).Scene(); }

  void ClickCell(GridPoint cell, engine::PointerButton button = engine::PointerButton::Primary) {
    Click(PixelOf(Scene().Board().PointOfCell(cell).value()), button);
  }
};

TEST(Journey, ADesignerMakesALevelFromABaseSavesItAndItIsWonInTheGame) {
  support::LogCapture log;
  support::TempFolder project;
  support::TempFolder data;
  const fs::path base = ProjectFolder(project.Path()).BaseLevelPath("LevelsJson/Level50");
  CopyLevel(FixtureLevels() / "Level50.json", base);

  DrivenTool driver(project, data);
  driver.LeaveOnlyTheFirstBaseLevel();
  driver.Key("D");
  ASSERT_TRUE(driver.Tool().HasBoard());
  ASSERT_THAT(driver.Tool().BaseLevels(), testing::ElementsAre("LevelsJson/Level50"));
  ASSERT_EQ(driver.Tool().Level()->listHoles.size(), 3u);

  // A typed level id; the keys do nothing meanwhile.
  driver.Press("FieldLevelId");
  driver.Key("C");
  driver.Type("57");
  driver.Key("Return");
  EXPECT_EQ(driver.Tool().values.LevelId, 57);
  ASSERT_EQ(driver.Tool().Level()->listHoles.size(), 3u);

  // The lower blender takes the colour of the upper right one, by the mouse.
  const int color = driver.Tool().Level()->listHoles[1].ColorIdHole;
  driver.Press(fmt::format("Colour{}", color));
  driver.Press("ActionPickColor");
  driver.ClickCell({5, 1});
  ASSERT_EQ(driver.Tool().Level()->listHoles[2].ColorIdHole, color);

  driver.Key("Z");
  ASSERT_FALSE(driver.Tool().Level()->ListGroupHuman.empty());
  driver.Key("V");
  EXPECT_TRUE(driver.Shows("HAVE PATH"));
  driver.Key("A");
  ASSERT_FALSE(driver.Tool().Results().empty());
  driver.Press("Apply1");
  const auto& layout = driver.Tool().Results().front().ColorHole;
  const auto& columns = driver.Tool().Level()->ListVerticalHoleExitJsons;
  ASSERT_EQ(columns.size(), layout.size());
  for (std::size_t c = 0; c < layout.size(); ++c) {
    for (std::size_t k = 0; k < layout[c].size(); ++k) {
      EXPECT_EQ(columns[c].ListHoleExitJson[k].ColorIdHoleExit, layout[c][k]);
    }
  }
  driver.Press("ActionPickIceHuman");
  driver.Key("F");
  EXPECT_TRUE(std::ranges::any_of(driver.Tool().Level()->ListGroupHuman,
                                  [](const auto& group) { return group.CountIce > 0; }));
  const solver::Solution solution = driver.Tool().Solution().value();
  driver.Key("S");

  const fs::path saved = fs::path(project.Path()) / "assets/Resources/LevelsJson/Level57.json";
  const std::optional<std::string> text = engine::ReadFile(saved.string());
  ASSERT_TRUE(text);
  const level::LevelDataJson made = *driver.Tool().Level();
  EXPECT_EQ(level::ParseLevel(*text).level, made);

  driver.Key("C");
  EXPECT_TRUE(driver.Tool().Level()->listHoles.empty());
  driver.Press("Load");
  EXPECT_EQ(driver.Tool().Level(), made);

  // Try play wins the copy on the game's board, and leaves the board and the tool's save alone.
  driver.Press("TryPlay");
  for (const solver::StepData& move : solution) {
    playtest::TapHole(driver, move.holeIndex);
    playtest::Settle(driver);
  }
  driver.Wait(3);
  EXPECT_TRUE(driver.Shows("Well Done!"));
  driver.Press("BackToEditing");
  EXPECT_EQ(driver.Tool().Level(), made);
  EXPECT_THAT(driver.Preferences().All(), testing::ElementsAre(testing::Key(kBaseLevelUsedKey)));

  support::PlayedGame game;
  game.levelJson = *text;
  game.StartInLevel(70);
  for (const solver::StepData& move : solution) game.TapHoles({move.holeIndex});
  EXPECT_EQ(game.Board().GetOutcome(), board::Outcome::Won);
}

TEST(Journey, ATryPausesRestartsAtWillAndSaysWhenABoosterIsUsedUp) {
  support::LogCapture log;
  support::TempFolder project;
  support::TempFolder data;
  const fs::path saved = ProjectFolder(project.Path()).SavedFolder() / "Level1.json";
  CopyLevel(FixtureLevels() / "Level7.json", saved);

  DrivenTool driver(project, data);
  driver.Press("Load");
  driver.Press("TryPlay");
  ASSERT_TRUE(driver.CanPress("Settings"));
  driver.Press("Settings");
  EXPECT_TRUE(driver.Shows("Paused"));
  EXPECT_FALSE(driver.CanPress("Restart"));
  driver.Press("ResumeTry");
  EXPECT_FALSE(driver.Shows("Paused"));

  // Far more restarts than a player has lives, each after a move that spent one.
  for (int attempt = 0; attempt < 8; ++attempt) {
    playtest::TapHole(driver, 0);
    driver.Wait(0.5);
    driver.Press("Restart");
    driver.Wait(0.2);
    ASSERT_FALSE(driver.Shows("OUT OF LIFE"));
    ASSERT_FALSE(playtest::BoardOf(driver)->IsStartGame()) << attempt;
  }

  // Two of each booster in a try: the third press of one finds none and says so.
  for (int use = 0; use < 2; ++use) {
    driver.Press("BoosterQueue");
    driver.Wait(1.5);
    driver.Press("Restart");
  }
  driver.Press("BoosterQueue");
  EXPECT_TRUE(driver.Shows("Try play: no Extra Queue left in this try; the next try has 2 again"));
  // Back to editing, and a new try.
  driver.Press("TryPlay");
  driver.Press("TryPlay");
  driver.Press("BoosterQueue");
  driver.Wait(1.5);
  EXPECT_EQ(playtest::BoardOf(driver)->TakeSnapshot()->places.size(), 5u);
}

TEST(Journey, TheMouseRecoloursACupAndDeletesWithTheRightButton) {
  support::LogCapture log;
  support::TempFolder project;
  support::TempFolder data;
  const fs::path saved = ProjectFolder(project.Path()).SavedFolder() / "Level1.json";
  CopyLevel(FixtureLevels() / "Level7.json", saved);

  DrivenTool driver(project, data);
  driver.Press("Load");
  ASSERT_TRUE(driver.Tool().HasBoard());
  driver.Press("Colour4");
  driver.Press("ActionPickColor");
  driver.Click(driver.PixelOf(driver.Scene().Board().PointOfCup({1, 0}).value()));
  EXPECT_EQ(driver.Tool().Level()->ListVerticalHoleExitJsons[1].ListHoleExitJson[0].ColorIdHoleExit,
            4);

  driver.Press("ActionAddObstacle");
  driver.ClickCell({9, 1}, engine::PointerButton::Secondary);
  EXPECT_EQ(driver.Tool().Level()->listObstacles.size(), 1u);
  // One group fewer.
  driver.ClickCell({5, 5}, engine::PointerButton::Secondary);
  EXPECT_EQ(driver.Tool().TotalCount(), 12);
}

TEST(Journey, TheListOfCupLayoutsSaysWhatWouldGiveSome) {
  support::LogCapture log;
  support::TempFolder project;
  support::TempFolder data;
  const auto save = [&](std::string_view name, const std::vector<std::string>& rows) {
    const fs::path path = *ProjectFolder(project.Path()).SavedLevelPath(name);
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(engine::WriteFile(
        path.string(), level::WriteLevel(support::DrawnLevel(rows), level::JsonLayout::Indented)));
  };
  save("Level1", {"BB11CC22", "BB11CC22"});
  save("Level2", {"BB11", "BB11"});
  save("Level3", {"BB11..", "BB1..."});
  save("Level4", {"BB11111111", "BB11111111"});

  DrivenTool driver(project, data);
  // Opens that saved level, solves it and asks for its cup layouts.
  const auto search = [&driver](int levelId) {
    driver.Tool().values.LevelId = levelId;
    driver.Press("Load");
    driver.Key("V");
    driver.Key("A");
  };
  search(1);
  EXPECT_TRUE(driver.Shows("2 layouts, hardest first"));
  // Two cups have no more layouts to offer until a fill.
  driver.Key("A");
  EXPECT_TRUE(driver.Shows("No new layouts until Z: then press A"));
  driver.Key("X");
  EXPECT_TRUE(driver.Shows("No new layouts until Z: then press A"));
  driver.Key("Z");
  EXPECT_TRUE(driver.Shows("Cup layouts: press A"));

  search(2);
  EXPECT_TRUE(driver.Shows("1 layout"));
  driver.Key("X");
  EXPECT_TRUE(driver.Shows("1 cup layout: X shows it"));

  search(3);
  EXPECT_TRUE(driver.Shows("No whole cups of fruit: Z fills them"));
  driver.Key("Z");
  ASSERT_EQ(driver.Tool().TotalCount() % level::kHumansPerCup, 0);
  EXPECT_TRUE(driver.Shows("Cup layouts: press A"));

  // Four cups of one colour stand side by side however they are lined up.
  search(4);
  EXPECT_TRUE(driver.Shows("These cups can't be mixed: use more colours"));
  driver.Key("A");
  EXPECT_TRUE(driver.Shows("These cups can't be mixed: use more colours"));
}

TEST(Journey, EveryCupLayoutAndEveryCupOfASevenBlenderLevelIsWithinTheMousesReach) {
  support::LogCapture log;
  support::TempFolder project;
  support::TempFolder data;
  // A base level of the pack with seven blenders.
  CopyLevel(PackLevels() / "LevelsJson/Level50.json",
            ProjectFolder(project.Path()).BaseLevelPath("LevelsJson/Level50"));

  DrivenTool driver(project, data);
  driver.LeaveOnlyTheFirstBaseLevel();
  driver.Key("D");
  ASSERT_TRUE(driver.Tool().HasBoard());
  ASSERT_EQ(driver.Tool().Level()->listHoles.size(), 7u);
  driver.Key("Z");
  driver.Key("V");
  driver.Key("A");
  const std::vector<solver::ResultSimulate> results = driver.Tool().Results();
  ASSERT_GT(results.size(), 1000u);

  // The bar takes the list to its end, and the last layout is applied.
  const engine::Rect bar = driver.Scene().Layouts().Bar().CanvasRect();
  driver.Drag(driver.PixelOf(bar.PointAt({0.5f, 0.98f})), driver.PixelOf(bar.PointAt({0.5f, 0})));
  driver.Wait(0.2f);
  driver.Press(fmt::format("Apply{}", results.size()));
  const auto& columns = driver.Tool().Level()->ListVerticalHoleExitJsons;
  const solver::ColorColumns& last = results.back().ColorHole;
  ASSERT_EQ(columns.size(), last.size());
  for (std::size_t c = 0; c < last.size(); ++c) {
    for (std::size_t k = 0; k < last[c].size(); ++k) {
      EXPECT_EQ(columns[c].ListHoleExitJson[k].ColorIdHoleExit, last[c][k]) << c << ", " << k;
    }
  }

  // Every cup of every column shows and takes a colour from the mouse, once the list is away.
  driver.Key("X");
  driver.Press("ActionPickColor");
  int cups = 0;
  for (int c = 0; c < std::ssize(columns); ++c) {
    for (int k = 0; k < std::ssize(columns[c].ListHoleExitJson); ++k, ++cups) {
      const int color = (c + k) % level::kColorCount;
      driver.Press(fmt::format("Colour{}", color));
      driver.Click(driver.PixelOf(driver.Scene().Board().PointOfCup({c, k}).value()));
      EXPECT_EQ(columns[c].ListHoleExitJson[k].ColorIdHoleExit, color) << c << ", " << k;
    }
  }
  EXPECT_EQ(cups * level::kHumansPerCup, driver.Tool().TotalCount());

  // A tap on a blender while trying says which.
  driver.Press("TryPlay");
  playtest::TapHole(driver, 0);
  EXPECT_TRUE(driver.Shows("holeSelected : Hole0"));
}

}  // namespace
}  // namespace editor
