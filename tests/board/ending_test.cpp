/*
 * Plays levels to a win or a loss and checks when the result is decided, when it is shown, and
 * what a revive, a fail pack or a reset makes of it. The outcome in the snapshot changes ahead of
 * the popup, which the host hears of once the board has come to rest. The tests therefore look at
 * both moments: TapHole leaves the board in motion, and Settle runs it to rest.
 */
#include "board/pieces/blender.h"
#include "board_fixture.h"
#include "support/cups_in_view.h"

namespace board {
namespace {

// Four groups of one colour make 16 characters, exactly one cup, so a single tap on hole 0 wins.
LevelDataJson OneTap() { return DrawnLevel({"AA00", "AA00"}, {"0"}); }

/// The holes' blenders, and any booster's blender that is still flying.
int CountBlenders(const engine::Node& node) {
  int count = node.Find<Blender>() ? 1 : 0;
  for (const auto& child : node.Children()) count += CountBlenders(*child);
  return count;
}

struct Ending : BoardTest {
  // Colours 0 to 3 fill the four places and the fifth tap spills colour 4. That tap is not waited
  // for, so the caller gets the board with the spill still under way.
  void LoseForSpace(const LevelDataJson& drawn) {
    Start(drawn);
    Play({0, 1, 2, 3});
    TapHole(4);
    ASSERT_EQ(State().outcome, Outcome::NoSpace);
  }
};

TEST_F(Ending, AWinIsPaidAtTheTapAndShownWhenTheCupsLeave) {
  LevelDataJson drawn = OneTap();
  drawn.Difficult = 2;
  Start(drawn);
  TapHole(0);
  EXPECT_THAT(host.Take(), ElementsAre("points 3", "streak", "complete 100", "Win_100"));
  EXPECT_EQ(wallet.Currentlevel(), 101);
  EXPECT_EQ(wallet.Coin(), 40);
  EXPECT_EQ(lives.LifesCount(), 5);
  EXPECT_EQ(preferences.GetInt("CountFailLevel"), 0);
  EXPECT_EQ(preferences.GetInt("LogWinStreak"), 1);
  Wait(2);
  EXPECT_THAT(host.Take(), IsEmpty());
  Settle();
  EXPECT_THAT(host.Take(), ElementsAre("win"));

  // Neither a fail pack nor the cheat may pay for the won level a second time.
  game.UseFailPack();
  game.CheatWinLevel();
  Settle();
  EXPECT_EQ(wallet.Currentlevel(), 101);
  EXPECT_THAT(host.Take(), IsEmpty());
}

TEST_F(Ending, ALevelWithoutCupsBuildsNoColumnAndTheFirstMoveFindsThemAllFull) {
  Start(DrawnLevel({"AA00", "AA.."}));
  EXPECT_THAT(State().columns, IsEmpty());
  Play({0});
  EXPECT_EQ(State().outcome, Outcome::Won);
}

// Juice that a blender pours straight into the cups while a popup hides the board is counted, and
// wins, at once; it pours once the board is seen, and only then does the win popup come.
TEST_F(Ending, AWinPouredBehindAPopupShowsItsPopupOnceThePourHasBeenSeen) {
  Start(OneTap());
  std::vector<VerticalHoleExit*> columns;
  support::FindColumns(game.GetNode(), columns);
  ASSERT_EQ(columns.size(), 1U);
  const HoleExit& cup = *columns[0]->HoleExits.at(0);
  const int holes = CountBlenders(game.GetNode());
  host.isBoardCovered = true;
  game.OnButtonUseBooster(Booster::GetHumanSameColor);
  TapCell(4, 2);
  // Juice that waits behind the popup does not keep the board from settling; one frame after the
  // popup goes, the board is busy again.
  ASSERT_TRUE(Settle());
  // At rest but for the juice: the booster's blender has flown off.
  EXPECT_EQ(CountBlenders(game.GetNode()), holes);
  EXPECT_EQ(State().outcome, Outcome::Won);
  EXPECT_EQ(wallet.Currentlevel(), 101);
  Wait(5);
  EXPECT_EQ(support::TokensIn(cup), 0);
  EXPECT_EQ(host.Count("win"), 0);

  host.isBoardCovered = false;
  Frames(1);
  EXPECT_FALSE(game.IsSettled());
  EXPECT_GT(support::TokensIn(cup), 0);
  EXPECT_EQ(host.Count("win"), 0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(host.Count("win"), 1);
}

TEST_F(Ending, WhatFollowsAWinDependsOnTheLevel) {
  using Calls = std::vector<std::string>;
  host.hasInterstitial = true;
  for (const auto& [level, calls] :
       {std::pair{6, Calls{"Win_6", "win", "permission"}},
        std::pair{7, Calls{"Win_7", "win", "review"}}, std::pair{399, Calls{"Win_399", "break"}},
        std::pair{400, Calls{"break"}}}) {
    Start(OneTap(), level);
    Play({0});
    // Skips the points, streak and completion calls that come first on a win. At level 399 the
    // break takes the place of the win popup, and at 400 there is no Win_ entry either.
    EXPECT_EQ(Calls(host.calls.begin() + 3, host.calls.end()), calls);
  }
}

TEST_F(Ending, TheReviveSeatsTheSpillOnAFifthPlaceOnce) {
  LoseForSpace(FiveColors());
  Wait(2);
  EXPECT_THAT(host.Take(), IsEmpty());
  Settle();
  EXPECT_THAT(host.Take(), ElementsAre("lose"));
  EXPECT_TRUE(game.CanContinue());

  game.ReviveAndAddQueuePlace();
  // The second call must change nothing: there are still five places below, not six.
  game.ReviveAndAddQueuePlace();
  Settle();
  EXPECT_EQ(State().outcome, Outcome::Playing);
  EXPECT_EQ(State().places, (Fills{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));

  // The spill is on the fifth place now, and is not delivered as well.
  game.UseFailPack();
  // The pack empties the first two places into the cups of colours 0 and 1. The cup of colour 4
  // stays at 0; a spill delivered twice would show 4 there.
  EXPECT_EQ(State().columns[0], (Fills{{6, 0}, {0, 4}, {1, 4}, {2, 0}, {3, 0}, {4, 0}}));
}

TEST_F(Ending, WithTheFifthPlaceOpenThereIsNoContinue) {
  // No group has colour 5, so the only cup takes nothing and each tap needs a place. Five taps
  // fill all five, and the sixth loses.
  Start(FiveColors({"5"}));
  game.OnButtonUseBooster(Booster::AddQueuePlace);
  Settle();
  Play({0, 1, 2, 3, 4, 5});
  EXPECT_EQ(game.GetTypeLose(), TypeLose::NoSpaceQueue);
  EXPECT_FALSE(game.CanContinue());
}

TEST_F(Ending, AFailPackDuringTheSpillDeliversAllOfItAndCancelsThePopup) {
  LoseForSpace(FiveColors());
  game.UseFailPack();
  Settle();
  EXPECT_THAT(host.Take(), IsEmpty());
  EXPECT_EQ(State().outcome, Outcome::Playing);
  // The pack delivers the four spilled characters of colour 4 along with the first two places, and
  // leaves a fifth place open.
  EXPECT_EQ(State().columns[0], (Fills{{6, 0}, {0, 4}, {1, 4}, {2, 0}, {3, 0}, {4, 4}}));
  EXPECT_EQ(State().places, (Fills{kEmptyPlace, kEmptyPlace, {2, 4}, {3, 4}, kEmptyPlace}));
}

TEST_F(Ending, ABombThatComesDueWhileThereIsNoSpaceWaitsForTheRevive) {
  LevelDataJson drawn = FiveColors();
  // The tap that runs out of space is also the fifth move, so both losses fall due together. The
  // first one stands until the revive, and then the bomb gives a popup of its own.
  drawn.listHoles[5].CountDownBomb = 5;
  LoseForSpace(drawn);
  Settle();
  EXPECT_EQ(State().outcome, Outcome::NoSpace);
  EXPECT_EQ(host.Count("lose"), 1);

  game.ReviveAndAddQueuePlace();
  Settle();
  EXPECT_EQ(State().outcome, Outcome::Bomb);
  EXPECT_EQ(host.Count("lose"), 2);
}

TEST_F(Ending, TwoBombsGiveOnePopupAndOneReviveClearsBoth) {
  LevelDataJson drawn = FiveColors();
  drawn.listHoles[1].CountDownBomb = drawn.listHoles[2].CountDownBomb = 1;
  Start(drawn);
  // The move from hole 0 brings both bombs to zero, so the tap on hole 1 takes nothing and eight
  // of the nine groups remain.
  Play({0, 1});
  EXPECT_THAT(host.Take(), ElementsAre("lose"));
  EXPECT_EQ(GroupsLeft(), 8);
  game.ReviveAfterBombExplode();
  Play({3});
  EXPECT_EQ(State().outcome, Outcome::Playing);
  EXPECT_EQ(GroupsLeft(), 7);
}

TEST_F(Ending, NoBombExplodesOnAWonLevel) {
  // The four groups of colour 0 fill the only cup on the very move that brings the bomb to zero,
  // and the win goes first. The group of colour 1 left on the board does not hold it up.
  LevelDataJson drawn = DrawnLevel({"AA00BB1", "AA00BB#"}, {"0"});
  drawn.listHoles[1].CountDownBomb = 1;
  Start(drawn);
  Play({0});
  EXPECT_EQ(State().outcome, Outcome::Won);
  EXPECT_EQ(audio.CountOf("sfx_bombExploded"), 0);
}

TEST_F(Ending, ALastCupFilledWhileLostWinsAtTheRevive) {
  LevelDataJson drawn = FiveColors({"6"});
  drawn.listHoles[1].CountDownBomb = 1;
  Start(drawn);
  game.OnButtonUseBooster(Booster::GetHumanSameColor);
  // Flying sets off for the four groups of colour 6, the 16 characters that the only cup needs.
  // The plain move after it explodes the bomb, so the cup is filled on a lost level and the win
  // has to wait for the revive.
  TapCell(20, 0);
  Play({0});
  EXPECT_THAT(host.Take(), ElementsAre("lose"));
  game.ReviveAfterBombExplode();
  EXPECT_TRUE(game.IsWin());
}

TEST_F(Ending, AResetCancelsWhatWasUnderWay) {
  LevelDataJson bomb = FiveColors();
  bomb.listHoles[1].CountDownBomb = 1;
  // In order: a win, a spill, a bomb that has just gone off, a rainbow and a flying blender, each
  // interrupted by the reset.
  const std::function<void()> starts[] = {
      [&] { Start(OneTap()), TapHole(0); },
      [&] { LoseForSpace(FiveColors()); },
      [&] {
        Start(bomb), TapHole(0);
        while (!game.IsLose()) Frames(1);
      },
      [&] { Start(OneTap()), game.OnButtonUseBooster(Booster::GetHumanAroundHole), TapHole(0); },
      [&] { Start(OneTap()), game.OnButtonUseBooster(Booster::GetHumanSameColor), TapCell(4, 0); },
  };
  for (const auto& start : starts) {
    start();
    Wait(0.2f);
    game.ReloadLevel();
    // Drops the calls made up to here, so that one heard in the next six seconds can only be a
    // late one.
    host.Take();
    const Snapshot fresh = State();
    Wait(6);
    EXPECT_EQ(State(), fresh);
    EXPECT_THAT(host.Take(), IsEmpty());
  }
}

}  // namespace
}  // namespace board
