/*
 * Follows one win streak through wins, a loss and two idle days, reading the tower's progress at
 * home and the best and current counts on its own screen. Each part builds on the count that the
 * previous one left, so the order of the games matters.
 */
#include "app/level_fixture.h"

namespace {

using testing::IsSupersetOf;

using StreakJourney = app::LevelFixture;

TEST_F(StreakJourney, WinsClimbTheTowerALossFallsBackAndIdleDaysCostAFloor) {
  StartAtHome(30,
              {{"HaveRemoveAds", 1}, {"FirstShowPiggyBank", 1}, {"FirstShowTreasureEndLess", 1}});
  ASSERT_FALSE(CanPress("WinStreak")) << "no island run has reached its end";
  // Stands in for a finished island run. The relaunch lets the home screen start with it.
  Preferences().SetInt("FirstWinTreasureIsland", 1);
  Relaunch();

  Tap("WinStreak");
  Tap("StreakStart");
  Tap("StreakTutorialClose");
  EXPECT_THAT(Texts(), IsSupersetOf({"Best : 0", "Current : 0", "1d 23h 59m"}));
  EXPECT_FALSE(CanPress("StreakClaim0"));
  Tap("StreakClose");

  PlayFromHome(/*wins=*/true);
  PlayFromHome(/*wins=*/true);
  // Two wins reach the first milestone, so the progress now aims at the next one, at five.
  EXPECT_TRUE(Shows("2/5"));
  const int coins = Stored("Coin");
  Tap("WinStreak");
  EXPECT_TRUE(Shows("Current : 2"));
  Tap("StreakClaim0");
  EXPECT_EQ(Stored("Coin"), coins + 50);
  EXPECT_FALSE(CanPress("StreakClaim0"));
  Tap("StreakClose");

  PlayFromHome(/*wins=*/true);
  EXPECT_TRUE(Shows("3/5"));
  PlayFromHome(/*wins=*/false);
  // The loss takes the streak from 3 back to the milestone at 2, not to zero.
  EXPECT_TRUE(Shows("2/5"));
  Tap("WinStreak");
  EXPECT_THAT(Texts(), IsSupersetOf({"Best : 3", "Current : 2"}));
  Tap("StreakClose");

  // Two idle days cost that floor as well and the current count drops to 0, while the best stays
  // at 3.
  Relaunch(2 * 24 * 3600);
  EXPECT_TRUE(Shows("0/2"));
  Tap("WinStreak");
  EXPECT_THAT(Texts(), IsSupersetOf({"Best : 3", "Current : 0"}));
  EXPECT_FALSE(CanPress("StreakClaim0")) << "a milestone pays once";
}

}  // namespace
