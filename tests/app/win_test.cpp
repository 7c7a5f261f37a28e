/*
 * Checks what follows a finished level: the win popup with its coins, piggy bank and feature
 * progress, the way on to the next level or home, and the ad break that may come before the popup.
 * Most tests win through the fixture and compare stored values and reported events, so a reward
 * paid twice or a level started twice shows up as a wrong count. The break tests run once for each
 * fate of the ad.
 */
#include "app/level_fixture.h"
#include "board/features.h"
#include "screens/common/coin_display.h"
#include "screens/gameplay/results/win_progress.h"
#include "ui/audio_clip_preset.h"

namespace {

using testing::IsSupersetOf;

using WinPopup = app::LevelFixture;

TEST(FeatureProgress, RunsFromOneFeatureToTheNext) {
  struct Case {
    int level, unlock, done, inAll;
  };
  // Progress counts from the previous unlock: level 9 lies after the one at 8 and before the one
  // at 13, so 1 of 5 levels is done. At the unlock level itself the bar is full, as with 8 of 8.
  // The lowest int must come out as 0 done, not as a negative number.
  for (const Case& c : {Case{2, 8, 2, 8}, Case{8, 8, 8, 8}, Case{9, 13, 1, 5}, Case{60, 60, 9, 9},
                        Case{INT_MIN, 8, 0, 8}}) {
    const auto progress = screens::ProgressToNextFeature(c.level).value();
    EXPECT_EQ(progress.next.levelUnlock, c.unlock) << c.level;
    EXPECT_EQ(progress.levelsDone, c.done) << c.level;
    EXPECT_EQ(progress.levelsInAll, c.inAll) << c.level;
  }
  // No feature unlocks after level 60, so there is no progress to give.
  EXPECT_FALSE(screens::ProgressToNextFeature(61));
}

TEST_F(WinPopup, ANewPlayerWinsGoesOnAndFindsItAllAfterARestart) {
  WaitForLoading();
  // Earlier popups may have played the same sound, so the test compares with a count taken before
  // the win.
  const int popupSounds = TimesPlayed(ui::AudioClipPreset::defaultPopupSound);
  Win();
  Wait(1);
  // Winning level 1 leads to level 2, which is 2 of the 8 levels to the first feature, hence 25%.
  EXPECT_THAT(Texts(), IsSupersetOf({"Well Done!", "+40", "25%"}));
  // It opens as every popup does: the clip of a won level is one that nothing plays.
  EXPECT_GT(TimesPlayed(ui::AudioClipPreset::defaultPopupSound), popupSounds);
  EXPECT_EQ(TimesPlayed(ui::AudioClipPreset::sfx_Win), 0);
  EXPECT_FALSE(CanPress("WinWatchAd"));
  Tap("WinNext");
  EXPECT_TRUE(Shows("Level 2"));
  EXPECT_TRUE(Shows("40"));
  // The coin display shown after the win goes away again by itself.
  Wait(2.25);
  EXPECT_FALSE(Shows("40"));
  EXPECT_EQ(Reported("Win_1"), 1);
  EXPECT_EQ(Reported("Play_2"), 1);

  Relaunch();
  EXPECT_TRUE(CanPress("Play"));
  EXPECT_EQ(Stored("CurrentLevel"), 2);
  EXPECT_EQ(Stored("Coin"), 40);
  EXPECT_EQ(Stored("CurrentLife"), 5);
}

TEST_F(WinPopup, FeedsThePiggyBankUpToItsTarget) {
  // A win at this level is worth 300 to the bank, as the break tests show, so 1300 would become
  // 1600 and has to stop at 1500.
  StartInLevel(11, {{"CurrentCoinPiggyBank", 1300}});
  Win();
  EXPECT_FALSE(Shows("FULL"));
  Wait(1.5);
  EXPECT_THAT(Texts(), IsSupersetOf({"1500/1500", "FULL"}));
  EXPECT_FALSE(Shows("+40"));
  EXPECT_EQ(Stored("CurrentCoinPiggyBank"), 1500);
}

TEST_F(WinPopup, AnAdDoublesTheCoinsOnlyWhenWatched) {
  StartInLevel(11);
  Win();
  Tap("WinWatchAd");
  // Leaving the ad early pays nothing beyond the win's 40 and keeps the popup open, so the ad can
  // be tried again.
  providers.adNetwork.Skip();
  Wait(0.5);
  EXPECT_EQ(Stored("Coin"), 40);

  WatchAd("WinWatchAd");
  EXPECT_EQ(Stored("Coin"), 80);
  EXPECT_EQ(Reported("Play_12"), 1);
  EXPECT_EQ(Reported("Reward_Buy_xWin"), 1);
}

TEST_F(WinPopup, ARewardToClaimLeadsHomeOnceWithoutLoadingTheNextLevel) {
  StartInLevel(23);
  Win();
  Tap("WinNext");
  EXPECT_FALSE(Board().HasLevel());
  EXPECT_EQ(Stored("ClaimedRewardAfterNotice", 1), 0);
  // The next level must not have been started behind the home screen, so neither its report nor
  // its feature notice may have happened yet.
  EXPECT_EQ(Reported("Play_24"), 0);
  EXPECT_EQ(Stored("CountFailLevel"), 0);
  EXPECT_EQ(Stored("OpenFeature_Closed Blender"), 0);

  Relaunch();
  Tap("Play");
  Tap("FeatureClose");
  Win();
  Tap("WinNext");
  // The detour home happened once; this win goes straight on to the next level.
  EXPECT_EQ(Reported("Play_25"), 1);
}

TEST_F(WinPopup, AnIslandRunTakesOneStepAtHome) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/true);
  const int point = Context().events.winStreak.CurrentPoint();
  Win();
  Tap("WinNext");
  // Long enough for a step taken twice, at the win and again at home, to show in the counts below.
  Wait(2);
  EXPECT_FALSE(Board().HasLevel());
  EXPECT_EQ(Stored("CurrentStepTreasureIsland"), 6);
  EXPECT_EQ(Context().events.winStreak.CurrentPoint(), point + 1);
  EXPECT_EQ(Reported("Play_32"), 0);
  EXPECT_EQ(Stored("ClaimedRewardAfterNotice", 1), 1);
}

// An ad can play to its end, fail once it is called, or vanish from the network after the break
// has been announced.
enum class AdFate { Shown, FailsToDisplay, GoneMeanwhile };

class BreakPopup : public app::LevelFixture, public testing::WithParamInterface<AdFate> {
 protected:
  void SetUp() override {
    // The stored counters and the 31 seconds of play make an ad break due at the end of this
    // level.
    StartInLevel(11, {{"CountSessionPlay", 5}, {"CountShowInterAds", 0}});
    Wait(31);
  }

  void SitThroughTheBreak() {
    support::FakeAdNetwork& network = providers.adNetwork;
    ASSERT_TRUE(WaitUntil([this] { return Shows("Ad Break"); }));
    // Done after the announcement has appeared, since without a ready ad there might be no break
    // at all.
    if (GetParam() == AdFate::GoneMeanwhile) network.ready.clear();
    Wait(1.2);
    // Nothing can be pressed during the announcement. The ad's outcome is given 1.5 seconds after
    // the break appears.
    EXPECT_THAT(Buttons(), testing::IsEmpty());
    Wait(0.3);
    if (GetParam() == AdFate::Shown) network.Finish();
    if (GetParam() == AdFate::FailsToDisplay) network.FailToDisplay();
    Wait(5);
  }

  // The break pays 10 coins for an ad that was shown, and nothing for the other two fates.
  int AdCoins() const { return GetParam() == AdFate::Shown ? 10 : 0; }
};

TEST_P(BreakPopup, TheWinPopupFollowsOnce) {
  FillEveryCup();
  SitThroughTheBreak();
  EXPECT_TRUE(CanPress("WinNext"));
  EXPECT_EQ(Stored("CurrentCoinPiggyBank"), 300);
  // 40 for the win, plus 10 if the ad was shown. A popup that came twice could pay the win twice.
  EXPECT_EQ(Stored("Coin"), 40 + AdCoins());
}

TEST_P(BreakPopup, TheLosePopupFollows) {
  Overflow();
  SitThroughTheBreak();
  EXPECT_TRUE(CanPress("LoseContinue"));
  EXPECT_EQ(Stored("Coin"), AdCoins());
}

// Counts displays in branches that are shown from the top down; a display below a hidden node
// counts as hidden.
int ShownCoinDisplays(const engine::Node& node) {
  if (!node.IsShown()) return 0;
  int shown = node.Find<screens::CoinDisplay>() ? 1 : 0;
  for (const auto& child : node.Children()) shown += ShownCoinDisplays(*child);
  return shown;
}

// Only a win's coins bring up a display of their own; the ad's fly to the coins of the hidden bar.
TEST_F(WinPopup, TheCoinsOfTheBreakLeaveTheCoinDisplaysHidden) {
  StartInLevel(11, {{"CountSessionPlay", 5}, {"CountShowInterAds", 0}});
  Wait(31);
  Overflow();
  ASSERT_TRUE(WaitUntil([this] { return Shows("Ad Break"); }));
  Wait(1.5);
  providers.adNetwork.Finish();
  const engine::Node& screen = Game().Gameplay()->GetNode();
  // Looks four times within a second, since a display that flashed up briefly could be missed by a
  // single look at the end.
  for (int quarter = 0; quarter < 4; ++quarter) {
    Wait(0.25);
    EXPECT_EQ(ShownCoinDisplays(screen), 0) << "after " << quarter + 1 << " quarters of a second";
  }
  EXPECT_EQ(Stored("Coin"), 10);
  WaitFor("LoseContinue");
  EXPECT_EQ(ShownCoinDisplays(screen), 1) << "the lose popup's";
}

INSTANTIATE_TEST_SUITE_P(WhateverBecomesOfTheAd, BreakPopup,
                         testing::Values(AdFate::Shown, AdFate::FailsToDisplay,
                                         AdFate::GoneMeanwhile));

}  // namespace
