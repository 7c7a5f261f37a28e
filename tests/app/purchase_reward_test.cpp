/*
 * Follows purchases from the payment to the closed reward popup, at home and in levels. The wallet
 * is filled as soon as the store pays; the popup only reports it, and the coin counter on screen
 * catches up after the claim. Bundles and golden tickets also revive a lost level, while coins
 * have to be spent on that by the player. Other tests check that offers and their buttons
 * disappear once bought, wherever the purchase was made.
 */
#include "app/level_fixture.h"
#include "screens/home/home_controller.h"
#include "screens/shop/popup_reward_control.h"
#include "services/store/products.h"

namespace {

using player::Booster;
using testing::IsSupersetOf;

using PurchaseReward = app::LevelFixture;

// Coins and the three boosters as one value, so that a single comparison also catches a gain that
// a product should not give.
struct Wallet {
  int coins;
  std::array<int, 3> boosters;

  bool operator==(const Wallet&) const = default;
};

TEST_F(PurchaseReward, ShowsWhatWasPaidOnceAndTheCoinsFollowTheClaim) {
  // Both timed bundles here give 90 minutes, yet one popup writes "90m" and the other "1.5h".
  const struct {
    std::string_view id;
    std::vector<std::string> texts;
    Wallet gain;
    int rate;
  } cases[] = {
      {services::ProductMegaPack, {"Mega Bundle", "90m", "5000", "x3"}, {5000, {3, 3, 3}}, 35},
      {services::ProductExclusiveDeal,
       {"Exclusive Deal", "1.5h", "7000", "x5"},
       {7000, {5, 5, 5}},
       30},
      {services::ProductGold6, {"Coin 6 Bundle", "50000"}, {50000, {}}, 50},
      {services::ProductTreasure3, {"Treasure Box", "6000", "x5"}, {6000, {5, 5, 5}}, 30},
  };
  StartAtHome(31);
  const auto wallet = [this] {
    const player::GameResourceData& held = Context().wallet;
    return Wallet{
        held.Coin(),
        {held.CountBooster(Booster::AddQueuePlace), held.CountBooster(Booster::GetHumanAroundHole),
         held.CountBooster(Booster::GetHumanSameColor)}};
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const Wallet before = wallet();
    providers.store.Pay(c.id);
    Wait(0.5);
    EXPECT_THAT(Texts(), IsSupersetOf(c.texts));
    // Built on the holdings before this payment, because the rows share one wallet.
    Wallet expected = before;
    expected.coins += c.gain.coins;
    for (int i = 0; i < 3; ++i) expected.boosters[i] += c.gain.boosters[i];
    // Compared before the claim: the goods are already paid out while the popup is open.
    EXPECT_EQ(wallet(), expected);
    EXPECT_EQ(Game().Home()->PopupRewardHome().CurrentRatioGoldEffect(), c.rate);

    Tap("RewardClaim");
    EXPECT_FALSE(CanPress("RewardClaim"));
    // Gives the counter time to run up to the new total.
    Wait(2.5);
    EXPECT_TRUE(Shows(std::to_string(expected.coins)));
  }
  const Wallet paid = wallet();
  // Neither the gain nor the popup may come a second time from the stored state.
  Relaunch();
  EXPECT_EQ(wallet(), paid);
  EXPECT_FALSE(CanPress("RewardClaim"));
}

TEST_F(PurchaseReward, ABundleBoughtWhileTheLevelIsLostRevivesItAndCoinsDoNot) {
  StartInLevel(12);
  Lose();
  providers.store.Pay(services::ProductGold1);
  Wait(0.5);
  EXPECT_TRUE(Shows("Coin 1 Bundle"));
  Tap("RewardClaim");
  // Coins alone don't revive the level, even after the claim.
  EXPECT_TRUE(Board().IsLose());

  providers.store.Pay(services::ProductMiniPack);
  Wait(0.5);
  EXPECT_THAT(Texts(), IsSupersetOf({"Mini Bundle", "30m", "3000"}));
  EXPECT_FALSE(Board().IsLose());
  EXPECT_FALSE(CanPress("LoseContinue"));
  Tap("RewardClaim");
  EXPECT_TRUE(Context().lives.IsFreePlayActive());
  // The revived level must still be playable to its end.
  Win();
}

TEST_F(PurchaseReward, NoAdsClosesWithoutCoinsAndTakesItsButtonsAway) {
  StartInLevel(12, {{"FirstShowInterAds", 1}});
  ASSERT_TRUE(CanPress("PlayNoAds"));
  providers.store.Pay(services::ProductNoAds);
  Wait(0.5);
  EXPECT_TRUE(Shows("Remove Ads"));
  EXPECT_FALSE(CanPress("PlayNoAds"));
  Tap("RewardClaim");
  Wait(2.5);
  EXPECT_EQ(Context().wallet.Coin(), 0);
  EXPECT_FALSE(Shows("0"));

  Tap("Settings");
  Tap("SettingsHome");
  Tap("StarterClose");  // The offer of this return home.
  ASSERT_TRUE(CanPress("Play"));
  EXPECT_FALSE(CanPress("NoAds"));
}

TEST_F(PurchaseReward, EachGoldenTicketAddsThreeLivesOverTheCapOfEight) {
  StartInLevel(25);
  Lose();
  providers.store.Pay(services::ProductGoldenTicket);
  // A second ticket while the first is owned adds its lives as well.
  providers.store.Pay(services::ProductGoldenTicket);
  Wait(0.5);
  EXPECT_FALSE(Board().IsLose());
  EXPECT_FALSE(CanPress("RewardClaim"));
  // The level took one of the five.
  EXPECT_EQ(Context().lives.LifesCount(), 10);
  // 5 lives less the one for the level, plus 3 and 3, make 10: the tickets may pass the cap, which
  // itself stays at 8.
  EXPECT_EQ(Context().lives.MaxLifes(), 8);
  EXPECT_TRUE(Context().events.blockPass.IsBuyGoldenTicket());
}

TEST_F(PurchaseReward, ABoughtPiggyBankShowsItsCoinsAlone) {
  StartAtHome(11, {{"CurrentCoinPiggyBank", 1500}});
  providers.store.Pay(services::ProductPiggyBank1);
  Wait(0.5);
  EXPECT_TRUE(Shows("1500"));
  EXPECT_FALSE(Shows("Piggy Bank"));
  EXPECT_EQ(Stored("Coin"), 1500);
  Tap("RewardClaim");
  EXPECT_EQ(Game().Home()->PopupRewardHome().CurrentRatioGoldEffect(), 40);
}

TEST_F(PurchaseReward, TheShopOverALevelSellsCoinsToAPlayerWhoIsShort) {
  // One coin short of the 900 that continuing costs, so the press opens the shop.
  StartInLevel(3, {{"Coin", 899}, {"HaveRemoveAds", 1}});
  Lose();
  Tap("LoseContinue");
  EXPECT_FALSE(Shows("Remove Ads"));
  Tap("BuyGold1");
  ASSERT_EQ(providers.store.asked.back(), services::ProductGold1);
  providers.store.Pay(services::ProductGold1);
  Wait(0.5);
  EXPECT_TRUE(Shows("Coin 1 Bundle"));
  Tap("RewardClaim");
  Tap("PlayShopClose");
  Tap("LoseContinue");
  // 899 + 1000 bought - 900 for continuing.
  EXPECT_EQ(Stored("Coin"), 999);
  EXPECT_FALSE(Board().IsLose());
}

TEST_F(PurchaseReward, APlayerShortOfCoinsAtHomeCanBuyThemInTheShopTab) {
  // Without a life, Play opens the life popup instead of a level, and without coins its refill
  // leads to the shop tab.
  StartAtHome(3, {{"CurrentLife", 0}});
  Tap("Play");
  Tap("LifeRefill");
  Tap("BuyGold1");
  providers.store.Pay(providers.store.asked.back());
  Wait(0.5);
  Tap("RewardClaim");
  Tap("Lives");
  Tap("LifeRefill");
  // The refill takes 900 of the 1000 bought coins and fills the lives to 5.
  EXPECT_EQ(Stored("Coin"), 100);
  EXPECT_EQ(Stored("CurrentLife"), 5);
}

TEST_F(PurchaseReward, AnOfferOpensByItselfOrFromItsButtonAndClosesOnceBought) {
  StartInLevel(11, {{"FirstShowInterAds", 1}});
  Tap("Settings");
  Tap("SettingsHome");
  ASSERT_TRUE(CanPress("StarterClose"));
  Tap("StarterBuy");
  providers.store.Pay(providers.store.asked.back());
  Wait(0.5);
  EXPECT_FALSE(CanPress("StarterClose"));
  EXPECT_TRUE(Shows("Starter Bundle"));
  Tap("RewardClaim");
  EXPECT_FALSE(CanPress("StarterPack"));

  // At home the offer is only opened and closed, so the purchase below happens in the level.
  Tap("NoAds");
  Tap("NoAdsClose");
  Tap("Play");
  Tap("PlayNoAds");
  Tap("NoAdsBuyBundle");
  providers.store.Pay(providers.store.asked.back());
  Wait(0.5);
  EXPECT_FALSE(CanPress("NoAdsClose"));
  EXPECT_FALSE(CanPress("PlayNoAds"));
  EXPECT_TRUE(Shows("No Ads Bundle"));
  Tap("RewardClaim");

  // Bought in the level, it is gone from home too.
  Tap("Settings");
  Tap("SettingsHome");
  Tap("PiggyClose");  // The offer of this return home.
  ASSERT_TRUE(CanPress("Play"));
  EXPECT_FALSE(CanPress("NoAds"));
  Tap("TabShop");
  ASSERT_TRUE(CanPress("BuyGold1"));
  EXPECT_FALSE(CanPress("BuyNoads"));
  EXPECT_FALSE(CanPress("BuyNoadsbundle"));
}

}  // namespace
