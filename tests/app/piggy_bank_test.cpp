/*
 * Plays the piggy bank through the app at home and in levels. Wins move its stored coins from 0 to
 * the target of 1500, where the bank trades its play button for a buy button. The second test
 * reaches the same popup by repeated losses and checks which text it shows before and after level
 * 5.
 */
#include "app/level_fixture.h"

namespace {

using testing::IsSupersetOf;

using PiggyJourney = app::LevelFixture;

TEST_F(PiggyJourney, WinsFromLevelFiveFillItAndAFullBankOffersItselfForSale) {
  StartAtHome(4, {{"HaveRemoveAds", 1}, {"FirstShowPiggyBank", 1}, {"IntroduceBooster0", 1}});
  ASSERT_FALSE(CanPress("PiggyBank"));
  PlayFromHome(/*wins=*/true);
  ASSERT_TRUE(CanPress("PiggyBank"));
  EXPECT_TRUE(Shows("0/1500")) << "the win that opens the bank adds nothing";
  PlayFromHome(/*wins=*/true);
  EXPECT_TRUE(Shows("300/1500"));
  PlayFromHome(/*wins=*/false);
  EXPECT_TRUE(Shows("300/1500"));

  Tap("PiggyBank");
  EXPECT_FALSE(CanPress("PiggyBuy"));
  Tap("PiggyPlay");
  EXPECT_TRUE(Board().HasLevel());
  // 1400 plus the 300 of a win would be 1700, so the 1500 shown at home proves that the bank stops
  // at its target.
  Preferences().SetInt("CurrentCoinPiggyBank", 1400);
  CloseAnnouncements();
  Win();
  Tap("WinNext");
  CloseAnnouncements();
  Tap("Settings");
  Tap("SettingsHome");
  EXPECT_TRUE(Shows("1500/1500"));

  Tap("PiggyBank");
  EXPECT_THAT(Texts(), IsSupersetOf({"1500/1500", "FULL"}));
  EXPECT_TRUE(CanPress("PiggyBuy"));
  EXPECT_FALSE(CanPress("PiggyPlay"));
  Tap("PiggyClose");
  PlayFromHome(/*wins=*/true);
  EXPECT_EQ(Stored("CurrentCoinPiggyBank"), 1500);
}

// A player who keeps failing before level 5 is offered the bank; it tells when its coins start.
TEST_F(PiggyJourney, OfferedBeforeItsCoinsStartItSaysWhenTheyDo) {
  StartAtHome(3, {{"HaveRemoveAds", 1}, {"FirstShowPiggyBank", 1}, {"IntroduceBooster0", 1}});
  const auto loseAndComeHome = [this] {
    // Written before each round, so that the single loss below is enough to bring the offer at
    // home.
    Preferences().SetInt("CountFailLevel", 3);
    Tap("Play");
    CloseAnnouncements();
    Lose();
    Tap("LoseClose");
    Tap("LoseHome");
  };
  loseAndComeHome();
  ASSERT_TRUE(CanPress("PiggyClose"));
  EXPECT_TRUE(
      Shows("From level 5 on, every win drops 300 coins into the piggy. Once it is full, "
            "you can buy it!"));
  Tap("PiggyClose");

  // Past level 5 the coins already fall, so the text drops its opening condition.
  Context().wallet.SetCurrentlevel(6);
  loseAndComeHome();
  ASSERT_TRUE(CanPress("PiggyClose"));
  EXPECT_TRUE(Shows("Every win drops 300 coins into the piggy. Once it is full, you can buy it!"));
}

}  // namespace
