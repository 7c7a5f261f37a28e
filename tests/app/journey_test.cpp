/*
 * Plays whole stretches of the game across its screens: launch, levels won and lost, purchases,
 * ads, leaving and restarting. What one screen changes, such as lives, coins, settings or the ad
 * allowance, is then checked on another or after a relaunch.
 */
#include "support/short_level_fixture.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;

using Journey = support::ShortLevelFixture;

TEST_F(Journey, FromTheFirstLaunchToARestartThatFindsEverythingAsItWas) {
  // Enough for two purchases of 900, the continue and the refill; the 80 coins at the end were
  // earned on the way.
  Preferences().SetInt("Coin", 1800);
  Wait(1);
  ASSERT_TRUE(Shows("Loading..."));
  WaitForLoading();
  ASSERT_TRUE(Shows("Level 1"));
  Win();
  Tap("WinNext");
  ASSERT_TRUE(Shows("Level 2"));

  Lose();
  Tap("LoseContinue");
  TapHoles({1});
  Tap("WinNext");
  ASSERT_TRUE(Shows("Level 3"));

  // Five losses take the lives from 5 to 0, so the last retry meets the offer of a refill.
  for (int lives = 4; lives >= 0; --lives) {
    LoseAndRetry();
    ASSERT_EQ(Stored("CurrentLife"), lives);
  }
  Tap("LifeRefill");
  ASSERT_EQ(Board().GetOutcome(), board::Outcome::Playing);

  // With a hole played, leaving costs a life and asks first: the refilled 5 become 4.
  TapHoles({0});
  Tap("Settings");
  Tap("Music");
  Tap("SettingsHome");
  Tap("QuitConfirm");
  // Stuck on a level: the offer of last resort.
  Tap("PiggyClose");
  ASSERT_TRUE(IsAtHome());
  Tap("TabSettings");
  Tap("Vibration");

  Relaunch();
  EXPECT_TRUE(IsAtHome());
  EXPECT_THAT(Texts(), IsSupersetOf({"3", "8", "80"}));
  EXPECT_EQ(Context().lives.LifesCount(), 4);
  Tap("TabSettings");
  EXPECT_THAT(Texts(), Contains("OFF").Times(2));
}

TEST_F(Journey, LivesBoughtAfterPressingPlayStartTheLevel) {
  StartAtHome(3, {{"CurrentLife", 0}, {"Coin", 900}});
  Tap("Play");
  Tap("LifeRefill");
  EXPECT_TRUE(Shows("Level 3"));
  EXPECT_THAT(providers.analytics.events, Contains("Play_3").Times(1));
}

TEST_F(Journey, BothScreensShareOneAllowanceAndClosingWithoutLivesGoesHome) {
  StartAtHome(3, {{"CurrentLife", 0}});
  Tap("Play");
  Tap("LifeWatchAd");
  providers.adNetwork.Finish();
  Wait(0.5);

  LoseAndRetry();
  EXPECT_TRUE(Shows("2/3"));
  Tap("LifeClose");
  EXPECT_TRUE(IsAtHome());
}

TEST_F(Journey, LeavingALevelAsksOnlyWhenItCostsSomething) {
  const auto leave = [this] {
    Tap("Settings");
    Tap("SettingsHome");
  };
  StartInLevel(3);
  // Nothing has been played yet, so no question comes up.
  leave();
  EXPECT_TRUE(IsAtHome());

  Tap("Play");
  TapHoles({0});
  leave();
  Tap("QuitResume");
  // Unlimited play makes leaving free again, so the same level now closes without asking.
  Context().lives.ActivateFreePlay(30);
  leave();
  EXPECT_TRUE(IsAtHome());
}

TEST_F(Journey, TheSettingsStayShutOnceTheLevelIsDecided) {
  StartInLevel(3);
  TapHoles({0, 1});
  // A bare click does not wait for the board to settle, so the settings are tried when the win is
  // decided but still being played out.
  Click(PixelOf(Board().PointOfHole(2).value()));
  ASSERT_TRUE(Board().IsWin());
  Tap("Settings");
  EXPECT_FALSE(CanPress("SettingsHome"));
}

}  // namespace
