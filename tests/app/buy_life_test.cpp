/*
 * Buys lives with coins and with ads, and checks the stored values, the displays and the reported
 * events. It also covers the refusals: too few coins, lives already full, and a daily allowance
 * that is used up.
 */
#include "engine/widgets/button.h"
#include "playtest/screen_reader.h"
#include "screens/home/home_controller.h"
#include "screens/shop/tab_shop_controller.h"
#include "support/game_fixture.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;

using BuyLife = support::GameFixture;

TEST_F(BuyLife, ARefillTakesExactlyItsPrice) {
  // The price is 900: it leaves 0 here, and one coin less is refused in the next test.
  StartAtHome(3, {{"CurrentLife", 2}, {"Coin", 900}});
  Tap("Lives");
  Tap("LifeRefill");
  EXPECT_EQ(Stored("Coin"), 0);
  EXPECT_THAT(Texts(), IsSupersetOf({"5", "MAX", "0"}));
  EXPECT_TRUE(CanPress("Play"));
  EXPECT_THAT(providers.analytics.events, Contains("Coin_Buy_RefillLife"));
}

TEST_F(BuyLife, APlayerShortOfCoinsIsLedToTheShopsCoins) {
  StartAtHome(3, {{"CurrentLife", 0}, {"Coin", 899}});
  Tap("Play");
  Tap("LifeRefill");
  EXPECT_THAT(Texts(), IsSupersetOf({"Not Enough Coin", "Shop"}));
  EXPECT_FALSE(CanPress("LifeRefill"));
  EXPECT_EQ(Stored("Coin"), 899);
  EXPECT_EQ(Stored("CurrentLife"), 0);

  // The coin packs stand in the shop's window without any scrolling.
  const engine::Rect window = Game().Home()->Shop().GetNode().CanvasRect();
  int shown = 0;
  for (const playtest::NamedButton& button : playtest::ReachableButtons(GetStage())) {
    if (!button.name.starts_with("BuyGold")) continue;
    const engine::Rect rect = button.button->GetNode().CanvasRect();
    // Both corners must lie in the window, so a pack that is cut off does not count.
    shown += window.Contains(rect.min) && window.Contains(rect.max) ? 1 : 0;
  }
  EXPECT_EQ(shown, 6);
}

TEST_F(BuyLife, AFullAccountBuysNothing) {
  StartAtHome(3, {{"Coin", 5000}});
  Tap("Lives");
  Tap("LifeRefill");
  Tap("LifeWatchAd");
  EXPECT_TRUE(Shows("Max Lives"));
  EXPECT_EQ(Stored("Coin"), 5000);
  EXPECT_FALSE(providers.adNetwork.showing);
}

TEST_F(BuyLife, AdsGiveThreeLivesADayAndNoneWhenSkipped) {
  StartAtHome(3, {{"CurrentLife", 0}});
  Tap("Lives");
  Tap("LifeWatchAd");
  providers.adNetwork.Skip();
  Wait(0.5);
  EXPECT_EQ(Stored("CurrentLife"), 0);

  // The skipped ad has cost nothing, so the allowance still starts at 3/3. Lives is tapped at the
  // end of each round so that the next check finds the popup open.
  for (const char* allowance : {"3/3", "2/3", "1/3"}) {
    EXPECT_TRUE(Shows(allowance));
    Tap("LifeWatchAd");
    providers.adNetwork.Finish();
    Wait(0.5);
    Tap("Lives");
  }
  EXPECT_EQ(Stored("CurrentLife"), 3);
  EXPECT_FALSE(CanPress("LifeWatchAd"));

  Relaunch();
  Tap("Lives");
  EXPECT_FALSE(CanPress("LifeWatchAd"));
  // A day later the allowance is whole again; the plain relaunch before it changed nothing.
  Relaunch(24 * 3600);
  Tap("Lives");
  EXPECT_TRUE(Shows("3/3"));
}

TEST_F(BuyLife, TheDisplaysFollowUnlimitedPlayAndTheClock) {
  StartAtHome(3, {{"CurrentLife", 4}});
  Tap("Lives");
  Context().lives.ActivateFreePlay(2);
  EXPECT_TRUE(Shows("Infinity Time Life"));
  // Two minutes of free play have just begun, and both displays count them down.
  EXPECT_THAT(Texts(), Contains("01:59").Times(2));

  Skip(120);
  Wait(1.1);
  EXPECT_TRUE(Shows("Next Life in"));
  // Half an hour brings back the one missing life, 4 to 5.
  Skip(1800);
  Wait(1.1);
  EXPECT_THAT(Texts(), Contains("MAX").Times(2));
}

}  // namespace
