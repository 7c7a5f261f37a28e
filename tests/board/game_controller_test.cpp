/*
 * Drives whole boards through a test rig and checks three things: the messages the host received,
 * the values stored, and a snapshot of the board. A test loads or starts a level, taps holes, lets
 * the board settle and compares. Taking the host's messages also empties them, so a later check
 * sees just what came since. The random tests at the end share one player, which holds the
 * snapshot against the number of characters in the level and against the numbers drawn on the
 * cups.
 */
#include <climits>

#include "board/exits/hole_exit.h"
#include "board/exits/vertical_hole_exit.h"
#include "board_fixture.h"
#include "engine/core/random.h"
#include "engine/graphics/text.h"
#include "support/source_file.h"

namespace board {
namespace {

using Controller = BoardTest;

LevelDataJson ReadLevel(const std::string& name) {
  const std::string path = "tests/board/levels/" + name + ".json";
  std::optional<LevelDataJson> level = level::ParseValidLevel(support::ReadSourceFile(path)).level;
  if (!level) throw std::runtime_error(path + " is not a valid level");
  return *std::move(level);
}

TEST(LevelStart, PlaysTheFileOfTheLoopAndReportsTheStoredLevel) {
  int asked = 0;
  support::BoardRig rig([&asked](int file) {
    asked = file;
    return level::LevelResult{ReadLevel("small"), {}};
  });
  // The number asked of the loader and the one reported differ: level 414 plays file 52 but is
  // reported as 414. INT_MIN ends up as level 1 in both. Level 414 brings no Play_ message, while
  // 399 and 1 do.
  rig.Load(414);
  EXPECT_EQ(asked, 52);
  rig.Load(399);
  rig.Load(INT_MIN);
  EXPECT_EQ(asked, 1);
  EXPECT_THAT(rig.host.Take(),
              ElementsAre("level 414", "level 399", "Play_399", "level 1", "Play_1"));
}

TEST_F(Controller, ALevelThatIsNotValidGoesHomeAndCountsNothing) {
  record = DrawnLevel({"AA0", "AA0"}, {"0"});
  Load(8);
  EXPECT_FALSE(game.HasLevel());
  EXPECT_THAT(host.Take(), ElementsAre("home", "This level can't be loaded"));
  // A level that loads raises this count, so the missing key shows that the refused one was not
  // taken for a play.
  EXPECT_FALSE(preferences.HasKey("CountFailLevel"));
  EXPECT_EQ(lives.LifesCount(), 5);
}

// A stored file may give a layer any negative colour: that is no layer.
TEST_F(Controller, ALayerOfANegativeColourIsNone) {
  record = ReadLevel("negative_layer");
  Load(8);
  ASSERT_TRUE(game.HasLevel());
  EXPECT_EQ(HoleState(0).layer, 0);
  // It takes its own four groups, and fills their cup.
  Play({0});
  EXPECT_EQ(GroupsLeft(), 8);
  EXPECT_THAT(State().columns[0], ElementsAre(Snapshot::Fill{2, 0}));
}

TEST_F(Controller, WhatDoesNotFitIsLeftOut) {
  LevelDataJson drawn = DrawnLevel({"0AA", "0AA"}, {"0", "0", "0", "0"});
  // A hole is four cells wide, so one at x 4 overruns this board of six. It goes first in the list
  // to show that a hole left out keeps its number: slot 0 stays empty and the drawn hole is still
  // number 1. The crate at (0, 0) falls on a group, which stays, and the fourth column is dropped.
  drawn.listHoles.insert(drawn.listHoles.begin(), {.indexX = 4, .KeyHole = level::kNoKey});
  drawn.listObstacles.push_back({0, 0});
  Start(drawn);
  EXPECT_EQ(GroupsLeft(), 2);
  EXPECT_THAT(State().holes, ElementsAre(std::nullopt, Snapshot::Hole{}));
  EXPECT_EQ(State().columns.size(), 3u);
}

TEST_F(Controller, EachPlayIsCountedAndANewOneMayBringAnOfferOrAFeature) {
  record = ReadLevel("small");
  preferences.SetInt("BoughtStarterpack", 1);
  Load(8);
  // At a count of 10 a restart brings no offer, but the next load does and sets the count back to
  // 0. The default of 9 in the check tells a stored 0 from a missing key.
  preferences.SetInt("CountShowInterAds", 10);
  game.ReloadLevel();
  EXPECT_EQ(host.Count("no ads"), 0);
  Load(8);
  EXPECT_EQ(host.Count("no ads"), 1);
  EXPECT_EQ(preferences.GetInt("CountShowInterAds", 9), 0);
  EXPECT_EQ(host.Count("Hidden Fruit"), 1);
  // Two loads and one restart make three plays.
  for (const char* key : {"CountFailLevel", "CountFailLevelForPackageSale", "LogLoseStreak"}) {
    EXPECT_EQ(preferences.GetInt(key), 3) << key;
  }
}

TEST_F(Controller, APopupHoldsTheTapsButNotTheMoveUnderWay) {
  Start(FiveColors());
  TapHole(0);
  context.pauseChanged.Emit(true);
  // The walkers of the first tap still reach their end, so the board settles, but this tap takes
  // nothing. The two moves together cost one life, 5 to 4.
  EXPECT_TRUE(Play({1}));
  EXPECT_EQ(GroupsLeft(), 8);
  context.pauseChanged.Emit(false);
  Play({1});
  EXPECT_EQ(GroupsLeft(), 7);
  EXPECT_EQ(lives.LifesCount(), 4);
}

TEST_F(Controller, TheRestartButtonAsksOnlyWhenSomethingIsAtStake) {
  Start(FiveColors());
  // Five presses bring four answers. The untouched board gives none, a board in play asks to
  // confirm, and one without lives says OUT OF LIFE. Under free play an event at stake still asks,
  // and without one the level restarts at once, even at zero lives.
  game.OnButtonResetLevel();
  Play({0});
  game.OnButtonResetLevel();
  while (lives.LifesCount() > 0) lives.UseLife();
  game.OnButtonResetLevel();
  lives.ActivateFreePlay(30);
  host.isEventAtStake = true;
  game.OnButtonResetLevel();
  host.isEventAtStake = false;
  game.OnButtonResetLevel();
  EXPECT_THAT(host.Take(),
              ElementsAre("confirm", "OUT OF LIFE", "confirm", "level 100", "Play_100"));
}

TEST_F(Controller, TheDeveloperShortcutsStayWithinTheLevels) {
  Start(FiveColors(), 20);
  // 20 less 25 would fall below the first level, so this stops at 1. The steps after it lead to
  // 26, 27 and back to 26, and the win moves on to 27.
  game.CheatPre25Level();
  EXPECT_EQ(wallet.Currentlevel(), 1);
  game.CheatNext25Level();
  game.CheatNextLevel();
  game.CheatPreLevel();
  lives.UseLife();
  host.Take();
  game.CheatWinLevel();
  EXPECT_THAT(host.Take(), ElementsAre("points 1", "streak", "win"));
  EXPECT_EQ(wallet.Currentlevel(), 27);
  EXPECT_EQ(lives.LifesCount(), 4);
}

TEST_F(Controller, TheLargestBoardFollowsItsAreaAndStaysClearOfTheRows) {
  Start(ReadLevel("every_rule"));
  for (const engine::Vec2 size : {engine::Vec2{540, 960}, {540, 1200}, {768, 1024}}) {
    stage.Resize(size);
    Frames(1);
    const engine::Rect canvas = root.LocalRect();
    const engine::Vec2 low = game.PointOfCell(0, 0).value();
    const engine::Vec2 high = game.PointOfCell(19, 27).value();
    EXPECT_GT(low.x, canvas.min.x + 40);
    EXPECT_GT(low.y, canvas.min.y + 230);
    EXPECT_LT(high.y, canvas.max.y - 800);
    // A tiny board would meet the margins too, so the height is checked as well. With 230 below
    // and 800 above, the canvas has to be taller than 1850 units.
    EXPECT_GT(high.y - low.y, 820);
  }
}

/// Those in cups, on queue places, on the grid and in tunnels.
int CountCharacters(const Snapshot& state, const LevelDataJson& record) {
  int count = level::kHumansPerGroup * static_cast<int>(state.groups.size());
  for (const int groups : state.tunnels) count += level::kHumansPerGroup * groups;
  for (const Snapshot::Fill& place : state.places) count += place.count;
  // Takes each cup of the record as full, then subtracts the free seats of those still listed,
  // because a full cup leaves its column. With 16 seats, three cups of which two remain, holding 4
  // and 0, give 48 - 12 - 16 = 20. Columns are matched by index, so the record must be the one the
  // state was started from.
  for (std::size_t i = 0; i < state.columns.size(); ++i) {
    count += level::kHumansPerCup *
             static_cast<int>(record.ListVerticalHoleExitJsons[i].ListHoleExitJson.size());
    for (const Snapshot::Fill& cup : state.columns[i]) count -= level::kHumansPerCup - cup.count;
  }
  return count;
}

/// The free-seat numbers drawn on the cups still listed, front first, "" where it is off.
std::vector<std::string> ShownCounts(const engine::Node& node) {
  std::vector<std::string> shown;
  const auto read = [](const auto& self, const engine::Node& at, std::string& text) -> void {
    if (!at.IsActive()) return;
    if (const auto* drawn = at.Find<engine::Text>()) text += drawn->GetText();
    for (const auto& child : at.Children()) self(self, *child, text);
  };
  if (!node.IsActive()) return shown;
  if (const auto* column = node.Find<VerticalHoleExit>()) {
    // Each cup gets its entry before its text is read, so a hidden number still gives "" and the
    // list lines up with HeldCounts.
    for (const HoleExit* cup : column->HoleExits) read(read, cup->GetNode(), shown.emplace_back());
  }
  for (const auto& child : node.Children())
    std::ranges::move(ShownCounts(*child), std::back_inserter(shown));
  return shown;
}

std::vector<std::string> HeldCounts(const Snapshot& state) {
  std::vector<std::string> held;
  for (const Fills& column : state.columns) {
    for (const Snapshot::Fill& cup : column) {
      const int left = level::kHumansPerCup - cup.count;
      held.push_back(left > 0 ? std::to_string(left) : "");
    }
  }
  return held;
}

/// Random presses, and with `isCovering` a popup that now and then hides the board.
void PlayAtRandom(Controller& test, bool isCovering) {
  support::RecordingHost& host = test.host;
  const LevelDataJson levels[] = {ReadLevel("every_rule"), ReadLevel("small")};
  int wins = 0;
  int losses = 0;
  // Even seeds play every_rule and odd ones small. The trace names the seed of a failure, from
  // which the same presses can be drawn again.
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random random(seed);
    for (const Booster booster : player::kBoosters) test.wallet.SetCountBooster(booster, 99);
    test.Start(levels[seed % 2]);
    const LevelDataJson& record = test.record;
    const int total = level::kHumansPerGroup * level::CountGroups(record);

    for (int step = 0; step < 150; ++step) {
      // 0 to 63 tap a hole. 64 to 85 choose a booster, and up to 81 a cell is tapped too, so 82 to
      // 85 leave the choice open. 86 to 93 try both revivals, 94 to 96 the fail pack, 97 and 98
      // just let time pass, and 99 restarts.
      const int roll = random.Range(0, 100);
      const auto hole =
          test.game.PointOfHole(random.Range(0, static_cast<int>(record.listHoles.size())));
      if (roll < 64 && hole) test.Click(*hole);
      if (roll >= 64 && roll < 86) test.game.OnButtonUseBooster(random.Pick(player::kBoosters));
      if (roll >= 64 && roll < 82) {
        test.TapCell(random.Range(0, record.SizeX), random.Range(0, record.SizeY));
      }
      if (roll >= 86 && roll < 94) {
        test.game.ReviveAndAddQueuePlace(), test.game.ReviveAfterBombExplode();
      }
      if (roll >= 94 && roll < 97) test.game.UseFailPack();
      // Without covering, no number is drawn here, so one seed gives different games in the two
      // tests.
      if (isCovering && random.Chance(0.15f)) host.isBoardCovered = !host.isBoardCovered;
      test.Frames(random.Chance(0.2f) ? random.Range(0, 150) : random.Range(0, 20));
      // Adds one for each step that finds the board lost, so a single loss may count several
      // times.
      losses += test.game.IsLose();

      // The spill and a chain in flight are in none of the counts.
      ASSERT_LE(CountCharacters(test.State(), record), total);
      ASSERT_EQ(host.Count("streak"), test.game.IsWin());
      ASSERT_LE(host.Count("win"), 1);
      // A won board is restarted at once and its messages dropped, so that the streak and win
      // counts of the next game begin at zero.
      if (roll == 99 || host.Count("win") == 1) {
        wins += test.game.IsWin();
        test.game.ReloadLevel();
        host.Take();
      }
    }
    // Behind a popup the board comes to rest too, with juice that waits for it.
    ASSERT_TRUE(test.Settle());
    host.isBoardCovered = false;
    ASSERT_TRUE(test.Settle());
    EXPECT_EQ(ShownCounts(test.game.GetNode()), HeldCounts(test.State()));
    EXPECT_EQ(host.Count("win"), test.game.IsWin() ? 1 : 0);
    // A lost board keeps its spill, which is in none of the counts, so the exact sum is asked of
    // the others alone.
    if (test.game.IsLose()) continue;
    ASSERT_EQ(CountCharacters(test.State(), record), total);
  }
  // Without enough wins and losses the checks above would hardly have been put to the test.
  EXPECT_GT(wins, 10);
  EXPECT_GT(losses, 10);
}

TEST_F(Controller, WhateverIsPressedWheneverNoCharacterCountsTwiceAndAWinIsPaidOnce) {
  PlayAtRandom(*this, /*isCovering=*/false);
}

TEST_F(Controller, BehindAPopupThatComesAndGoesTheCupsEndUpShowingWhatTheyHold) {
  PlayAtRandom(*this, /*isCovering=*/true);
}

}  // namespace
}  // namespace board
