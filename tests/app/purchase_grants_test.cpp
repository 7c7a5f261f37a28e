/*
 * Pays for products through the fake store and checks what the player gains, which popup reports
 * it and which offers go away. The first suite runs one table of products at home, in a level and
 * in a lost level; its payments pile up in one game, so it compares differences and not totals.
 * The other tests follow the shop tab, a running sale, the offers inside a level, a payment that
 * arrives before the screens are loaded, and listeners that throw during a grant.
 */
#include "app/purchase_grants.h"

#include "app/level_fixture.h"
#include "events/events.h"
#include "player/lives_state.h"
#include "player/stored_dates.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "screens/home/home_controller.h"
#include "screens/shop/popup_reward_control.h"
#include "screens/shop/tab_shop_controller.h"
#include "services/services.h"

namespace {

using player::Booster;

// LostLevel is entered like Level and then lost, so the two differ only in the loss.
enum class Where { Home, Level, LostLevel };

// What one payment is expected to add to the player's holdings. The defaults describe a product
// that gives nothing and shows nothing, which is how the row of "specialpack" can consist of its
// suffix alone.
struct Grant {
  std::string_view suffix;
  int coins = 0;
  /// Of each booster.
  int boosters = 0;
  // Unlimited play that is added to whatever time is still running, so the 30 of "startpack" and
  // the 30 of "supplypack" make 60.
  int minutes = 0;
  /// Bought in a lost level, it gives the fifth queue place and ends the loss.
  bool mendsLoss = false;
  /// A text of the reward popup; none for a product that shows no popup.
  std::string_view shown = {};
};

// clang-format off
const Grant kGrants[] = {
    {"noads",          0,     0,  0,   false, "Remove Ads"},
    {"noadsbundle",    2000,  5,  0,   false, "No Ads Bundle"},
    {"startpack",      5000,  1,  30,  true,  "Starter Bundle"},
    {"supplypack",     2500,  1,  30,  true,  "Supply Bundle"},
    {"gold1",          1000,  0,  0,   false, "Coin 1 Bundle"},
    {"gold2",          2500,  0,  0,   false, "Coin 2 Bundle"},
    {"gold3",          5000,  0,  0,   false, "Coin 3 Bundle"},
    {"gold4",          10000, 0,  0,   false, "Coin 4 Bundle"},
    {"gold5",          20000, 0,  0,   false, "Coin 5 Bundle"},
    {"gold6",          50000, 0,  0,   false, "Coin 6 Bundle"},
    {"failoffer",      3000,  1,  0,   true,  "Fail Bundle"},
    {"minipack",       3000,  0,  30,  true,  "Mini Bundle"},
    {"megapack",       5000,  3,  90,  true,  "Mega Bundle"},
    {"ultimatepack",   10000, 5,  120, true,  "Ultimate Bundle"},
    {"specialpack"},
    {"battlepass",     0,     0,  0,   true},
    {"treasure1",      1000,  1,  0,   false, "Treasure Box"},
    {"treasure2",      3000,  2,  0,   false, "Treasure Box"},
    {"treasure3",      6000,  5,  0,   false, "Treasure Box"},
    // Whichever is bought, a piggy bank pays its own target: 1500 at the first tier.
    {"piggy1",         1500,  0,  0,   false, "1500"},
    {"piggy2",         1500,  0,  0,   false, "1500"},
    {"piggy3",         1500,  0,  0,   false, "1500"},
    {"flashsale1",     4000,  4,  60,  true,  "Flash Sale"},
    {"exclusivedeal1", 7000,  5,  90,  true,  "Exclusive Deal"},
    {"powersurge1",    13000, 6,  120, true,  "Power Surge"},
    {"megasale1",      25000, 10, 150, true,  "Mega Sale"},
};
// clang-format on

class PurchaseGrants : public app::LevelFixture, public testing::WithParamInterface<Where> {
 protected:
  // Must run first in the test body, because the screens and the wallet that the checks read
  // depend on the place it starts from.
  void Enter() {
    const StoredValues stored{{"CurrentLife", 3}, {"FirstShowInterAds", 1}};
    if (GetParam() == Where::Home) {
      StartAtHome(25, stored);
    } else {
      StartInLevel(25, stored);
    }
    if (GetParam() == Where::LostLevel) Lose();
  }

  /// Minutes of unlimited play that are left.
  long FreeMinutes() {
    // Reads the stored end time rather than the lives' own countdown. It gives 0 when no end is
    // stored or the time has run out, so that a first grant is measured from zero.
    const player::StoredDates dates(Preferences(), Clock());
    const auto end = dates.GetUtc("FreePlayEndTime", player::DateForm::Culture);
    if (!end || !Context().lives.IsFreePlayActive()) return 0;
    return std::chrono::duration_cast<std::chrono::minutes>(*end - Clock().UtcNow()).count();
  }

  // Adds up the kinds of booster, so a product that gives 5 of each raises this by 15.
  int Boosters() {
    int total = 0;
    for (const Booster booster : player::kBoosters) total += Context().wallet.CountBooster(booster);
    return total;
  }
};

// One game takes the whole table in order. Each round therefore has to claim its popup and restore
// its starting state, or the next product would be checked against leftovers.
TEST_P(PurchaseGrants, EveryProductGivesItsContentsAndShowsThem) {
  Enter();
  player::GameResourceData& wallet = Context().wallet;
  const std::string prefix = "zubeno.game.tarvel.kesh.";
  for (const Grant& grant : kGrants) {
    SCOPED_TRACE(grant.suffix);
    // Back to the first tier before each payment, so that every piggy row can expect 1500 whatever
    // an earlier piggy purchase did to the tier.
    Preferences().SetInt("CurrentStatePiggyBank", 0);
    // The holdings are read before the payment, since earlier rows have already filled them.
    const int coins = wallet.Coin();
    const int boosters = Boosters();
    const long minutes = FreeMinutes();
    const int lives = Context().lives.LifesCount();
    const float value = wallet.UserValuePurchase();

    providers.store.Pay(prefix + std::string(grant.suffix));
    EXPECT_EQ(wallet.Coin() - coins, grant.coins);
    // A row counts boosters of each kind and there are three kinds: "megapack" has 3 and adds 9.
    EXPECT_EQ(Boosters() - boosters, 3 * grant.boosters);
    // The remaining time is cut to whole minutes and the clock moves on between the two readings,
    // so the difference may be off by one.
    EXPECT_NEAR(FreeMinutes() - minutes, grant.minutes, 1);
    // The special pack and the treasures leave the recorded purchase value as it was; the other
    // products add the price of the fake store.
    const bool countsValue = grant.suffix != "specialpack" && !grant.suffix.starts_with("treasure");
    EXPECT_FLOAT_EQ(wallet.UserValuePurchase() - value,
                    countsValue ? support::FakeStore::kPrice : 0);
    EXPECT_EQ(Context().lives.LifesCount() - lives, grant.suffix == "battlepass" ? 3 : 0);

    // The piggy bank, which is sold at home, shows its coins there.
    const bool isPiggyBank = grant.suffix.starts_with("piggy");
    // Home and level each have a reward popup of their own, and a payment must open the one that
    // belongs to the player's place.
    const bool isAtHome = GetParam() == Where::Home || isPiggyBank;
    screens::PopupRewardControl& popup =
        isAtHome ? Game().Home()->PopupRewardHome() : Game().Gameplay()->PopupRewardGameplay();
    EXPECT_EQ(popup.IsShowingPopup(), !grant.shown.empty());
    // A piggy bank bought during a level opens the popup at home, behind the level. It can't be
    // tapped from here, so only its state is checked and it stays open.
    if (!grant.shown.empty() && (GetParam() == Where::Home || !isPiggyBank)) {
      EXPECT_TRUE(Shows(grant.shown));
      Tap("RewardClaim");
    }
    // The ticket has no reward popup but a thanks popup, which has to be closed before the next
    // product.
    if (grant.suffix == "battlepass") Tap("TicketThanksOk");

    if (GetParam() == Where::LostLevel) {
      // Coins alone leave the level lost: after "gold1" the board still reports the loss, after
      // "minipack" it doesn't.
      EXPECT_EQ(Board().IsLose(), !grant.mendsLoss);
      if (grant.mendsLoss) {
        EXPECT_FALSE(CanPress("LoseContinue"));
        // The purchase has revived the level, so it is loaded and lost again to give the next row
        // a lost level too.
        Board().ReloadLevel();
        Lose();
      }
    } else if (GetParam() == Where::Level) {
      // A purchase in the middle of a level must neither close nor lose it.
      EXPECT_TRUE(Board().HasLevel());
      EXPECT_FALSE(Board().IsLose());
    }
  }
  // These marks are set by single rows of the table and outlast the rows that follow them.
  EXPECT_TRUE(Context().services.ads.RemoveAds());
  EXPECT_TRUE(Context().events.blockPass.IsBuyGoldenTicket());
  // The sales count from 0 in the order of the table, so "megasale1", the last one bought, leaves
  // 3.
  EXPECT_EQ(Stored("LastBuyPackagesSale"), 3);
  EXPECT_EQ(Stored("BoughtStarterpack"), 1);
  EXPECT_EQ(Stored("BoughtSupplyPack"), 1);
  // Even a product that gives nothing is confirmed to the store.
  EXPECT_EQ(providers.store.confirmed.size(), std::size(kGrants));
}

// The whole table runs once for each place, in a fresh game.
INSTANTIATE_TEST_SUITE_P(Everywhere, PurchaseGrants,
                         testing::Values(Where::Home, Where::Level, Where::LostLevel));

using ShopAndOffers = app::LevelFixture;

// No fixture here, since each row needs a game of its own.
TEST(ShopTab, OffersWhatTheLevelTheFailuresAndThePurchasesCallFor) {
  // Neighbouring rows change one condition. At level 11 the supply pack is missing after 3
  // failures and there after 4, but a stored purchase value of 0.99 takes it away again.
  // UnlockSupplyPack brings it back even at level 5 with no failures and a value of 9.
  const struct {
    int level;
    int fails;
    support::PlayedGame::StoredValues stored;
    bool starter, supply, ticket, noAds;
  } cases[] = {
      {10, 9, {}, false, false, false, true},
      {11, 3, {}, true, false, false, true},
      {11, 4, {}, true, true, false, true},
      {11, 4, {{"UserValuePurchase", 0.99f}}, true, false, false, true},
      {5, 0, {{"UnlockSupplyPack", 1}, {"UserValuePurchase", 9.0f}}, false, true, false, true},
      {20, 0, {{"BoughtStarterpack", 1}, {"HaveRemoveAds", 1}}, false, false, true, false},
      {25, 0, {{"BoughtStarterpack", 1}, {"IsBuyGoldenTicket", 1}}, false, false, false, true},
  };
  for (const auto& test : cases) {
    // The distance from the start of the array is the row's index, which a failure then prints.
    SCOPED_TRACE(&test - cases);
    support::PlayedGame game;
    game.StartAtHome(test.level, test.stored);
    // The failures of an earlier run count for nothing.
    game.Preferences().SetInt("CountFailLevel", test.fails);
    game.Tap("TabShop");
    EXPECT_EQ(game.CanPress("BuyStartpack"), test.starter);
    EXPECT_EQ(game.CanPress("BuySupplypack"), test.supply);
    EXPECT_EQ(game.CanPress("ShopBuyBattlepass"), test.ticket);
    EXPECT_EQ(game.CanPress("BuyNoads"), test.noAds);
    EXPECT_EQ(game.CanPress("BuyNoadsbundle"), test.noAds);
    // The block follows the three deals alone; the products that remove ads have no say in it.
    EXPECT_EQ(game.Game().Home()->Shop().IsShowingSpecialDeals(),
              test.starter || test.supply || test.ticket);
    EXPECT_TRUE(game.CanPress("BuyGold6"));
  }
}

TEST_F(ShopAndOffers, AShopPurchaseIsShownAtHomeAndTheShopFollowsIt) {
  StartAtHome(25);
  Tap("TabShop");
  screens::TabShopController& shop = Game().Home()->Shop();
  EXPECT_TRUE(shop.IsShowingSpecialDeals());
  EXPECT_TRUE(CanPress("ShopBuyBattlepass"));
  EXPECT_TRUE(CanPress("BuyNoads"));

  Tap("BuyNoads");
  // The fake store only notes what the shop asked for. The test itself delivers the payment
  // afterwards.
  ASSERT_EQ(providers.store.asked.back(), "zubeno.game.tarvel.kesh.noads");
  providers.store.Pay(providers.store.asked.back());
  // The deals go for a moment, so that the player sees the shop change.
  EXPECT_FALSE(shop.IsShowingSpecialDeals());
  Wait(0.15);
  EXPECT_TRUE(shop.IsShowingSpecialDeals());
  EXPECT_TRUE(Game().Home()->PopupRewardHome().IsShowingPopup());
  Tap("RewardClaim");
  EXPECT_FALSE(CanPress("BuyNoads"));
  EXPECT_FALSE(CanPress("BuyNoadsbundle"));

  // The ticket was the last of the deals at level 25: the block goes, and the thanks come.
  Preferences().SetInt("BoughtStarterpack", 1);
  Tap("ShopBuyBattlepass");
  providers.store.Pay(providers.store.asked.back());
  Wait(0.5);
  EXPECT_TRUE(CanPress("TicketThanksOk"));
  Tap("TicketThanksOk");
  EXPECT_FALSE(shop.IsShowingSpecialDeals());
  EXPECT_FALSE(CanPress("ShopBuyBattlepass"));
}

TEST_F(ShopAndOffers, TheRunningSaleIsSoldWithItsCountdownUntilItIsBought) {
  // With the starter pack and the ticket already owned, the sale is the only special deal, so the
  // block must vanish with it at the end.
  StartAtHome(25, {{"BoughtStarterpack", 1}, {"IsBuyGoldenTicket", 1}});
  events::PackagesSaleController& sale = Context().events.packagesSale;
  sale.StartEvent();
  const int package = sale.CurrentPackageSale();
  // Which sale starts is left to the controller, so the button's name is derived from its choice.
  const std::string button = "Buy" + std::string(package == 0   ? "Flashsale1"
                                                 : package == 1 ? "Exclusivedeal1"
                                                                : "Powersurge1");
  Tap("TabShop");
  ASSERT_TRUE(CanPress(button));
  EXPECT_TRUE(Shows(sale.GetCountdownTime()));
  EXPECT_TRUE(Game().Home()->Shop().IsShowingSpecialDeals());

  Tap(button);
  providers.store.Pay(providers.store.asked.back());
  Tap("RewardClaim");
  EXPECT_FALSE(sale.IsEventActive());
  EXPECT_FALSE(CanPress(button));
  EXPECT_FALSE(Game().Home()->Shop().IsShowingSpecialDeals());
}

TEST_F(ShopAndOffers, APurchaseDeliveredDuringTheLoadingWaitsForTheScreens) {
  Preferences().SetInt("FirstTimePlayGame", 1);
  // Long enough for the store to be ready, too short for the screens to be loaded.
  Wait(0.1);
  ASSERT_FALSE(Game().IsLoaded());
  ASSERT_TRUE(Context().services.purchases.IsInitialized());
  providers.store.Pay("zubeno.game.tarvel.kesh.gold3");
  EXPECT_EQ(Context().wallet.Coin(), 0);
  // An unconfirmed payment shows that the purchase is still waiting and not lost.
  EXPECT_THAT(providers.store.confirmed, testing::IsEmpty());

  WaitForLoading();
  EXPECT_EQ(Context().wallet.Coin(), 5000);
  EXPECT_TRUE(Shows("Coin 3 Bundle"));
  EXPECT_THAT(providers.store.confirmed, testing::ElementsAre("payment-1"));
}

TEST_F(ShopAndOffers, AScreenThatFailsDuringTheGrantCostsNoOtherShareAndRepeatsNothing) {
  StartAtHome(25, {{"BoughtStarterpack", 1}});
  const int coins = Context().wallet.Coin();
  // Takes whatever arguments a signal passes, so one lambda can break both listeners.
  const auto throws = [](auto&&...) { throw std::runtime_error("the screen is gone"); };
  const auto brokenSale = Context().events.packagesSale.bought.Connect(throws);
  const auto brokenCounter = Context().wallet.coinChanged.Connect(throws);
  EXPECT_NO_THROW(providers.store.Pay("zubeno.game.tarvel.kesh.flashsale1"));
  // Both listeners throw while the grant is under way, and still the coins, the boosters, the free
  // play and the confirmation must come through.
  EXPECT_EQ(Context().wallet.Coin() - coins, 4000);
  // Four from the sale on top of the two held before.
  EXPECT_EQ(Context().wallet.CountBooster(player::Booster::GetHumanSameColor), 6);
  EXPECT_TRUE(Context().lives.IsFreePlayActive());
  EXPECT_THAT(providers.store.confirmed, testing::ElementsAre("payment-1"));

  // The same payment number arrives a second time, as a store may deliver it again; it must not
  // pay twice.
  providers.store.purchased.Emit({"payment-1", "zubeno.game.tarvel.kesh.flashsale1"});
  EXPECT_EQ(Context().wallet.Coin() - coins, 4000);
}

TEST_F(ShopAndOffers, TheInLevelOffersSellAndGoAwayOnThePurchase) {
  StartInLevel(11, {{"CountShowInterAds", 10}});
  ASSERT_TRUE(CanPress("NoAdsBuyBundle"));
  Tap("NoAdsBuyBundle");
  providers.store.Pay(providers.store.asked.back());
  Wait(0.5);
  EXPECT_FALSE(CanPress("NoAdsBuyBundle"));
  Tap("RewardClaim");
  EXPECT_FALSE(CanPress("PlayNoAds"));
  EXPECT_TRUE(Context().services.ads.RemoveAds());

  // Removes the 2000 coins of the bundle, so that continuing leads to the shop instead of reviving
  // the level.
  Preferences().SetInt("Coin", 0);
  Lose();
  Tap("LoseContinue");
  ASSERT_TRUE(CanPress("BuyGold1"));
  Tap("BuyGold1");
  providers.store.Pay(providers.store.asked.back());
  Wait(0.5);
  Tap("RewardClaim");
  Tap("PlayShopClose");
  // The first press only opened the shop. This one pays 900 of the 1000 bought coins, which leaves
  // 100.
  Tap("LoseContinue");
  EXPECT_FALSE(Board().IsLose());
  EXPECT_EQ(Stored("Coin"), 100);
}

}  // namespace
