/*
 * Checks which offer opens when a player comes home, and when the offers' buttons appear.
 * Recording callbacks stand in for the popups; each homecoming sets the count of failed levels
 * first and returns what opened.
 */
#include "screens/home/home_controller.h"
#include "screens/home/tab_home_controller.h"
#include "support/game_fixture.h"

namespace {

using screens::Offer;
using Offers = std::vector<Offer>;

/// Notes which offers open, in place of their popups.
struct Arrivals : support::PlayedGame {
  Arrivals(int level, const StoredValues& stored) {
    StartAtHome(level, stored);
    for (const Offer offer : {Offer::SupplyPack, Offer::PackagesSale, Offer::StarterPack,
                              Offer::TreasureChain, Offer::PiggyBank}) {
      // The second callback answers true from the first opening on, as an open popup would. The
      // offer is captured by value because the loop variable changes.
      Game().Home()->TabHome().SetOfferPopup(
          offer, [this, offer] { opened.push_back(offer); }, [this] { return !opened.empty(); });
    }
  }

  Offers ComeHome(int fails) {
    // Clearing also makes that callback answer that nothing is open.
    opened.clear();
    Preferences().SetInt("CountFailLevel", fails);
    Game().Home()->SwitchToSceneHome(true);
    return opened;
  }

  Offers opened;
};

TEST(HomeOffers, EachOpensOnceByItselfInTheOrderOfPreference) {
  // The calls build on each other: an offer that has opened by itself gives way to the next one,
  // until the last call opens none.
  Arrivals game(30, {});
  EXPECT_EQ(game.ComeHome(0), Offers{Offer::StarterPack});
  EXPECT_EQ(game.ComeHome(4), Offers{Offer::SupplyPack});
  EXPECT_EQ(game.ComeHome(3), Offers{Offer::PiggyBank});
  EXPECT_EQ(game.ComeHome(4), Offers{Offer::TreasureChain});
  EXPECT_EQ(game.ComeHome(3), Offers{});
}

TEST(HomeOffers, AStuckPlayerGetsTheBestThatAppliesAndAFreshCount) {
  const struct {
    int level;
    float spent;
    int hasStarterPack;
    int saleFails;
    Offers expected;
  } cases[] = {
      {1, 0, 0, 0, {Offer::PiggyBank}},      {4, 0, 0, 0, {Offer::PiggyBank}},
      {5, 0, 0, 0, {Offer::PiggyBank}},      {11, 0, 0, 0, {Offer::SupplyPack}},
      {11, 2, 0, 0, {Offer::StarterPack}},   {29, 2, 1, 0, {Offer::PiggyBank}},
      {30, 2, 1, 0, {Offer::TreasureChain}}, {30, 2, 1, 5, {Offer::PackagesSale}},
  };
  // The FirstShow flags rule out openings by themselves, so four failures decide alone. With the
  // starter pack bought, level 29 gets the piggy bank and level 30 the treasure chain, unless five
  // sale failures bring the sale.
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    Arrivals game(test.level, {{"UserValuePurchase", test.spent},
                               {"BoughtStarterpack", test.hasStarterPack},
                               {"FirstShowSupplyPack", 1},
                               {"FirstShowPackagesSale", 1},
                               {"FirstShowStarterPack", 1},
                               {"FirstShowTreasureEndLess", 1},
                               {"FirstShowPiggyBank", 1}});
    game.Preferences().SetInt("CountFailLevelForPackageSale", test.saleFails);
    // The count was written straight to the preferences, so the check that reads it is called by
    // hand.
    game.Context().events.packagesSale.CheckActiveButtonPackagesSale();
    EXPECT_EQ(game.ComeHome(4), test.expected);
    EXPECT_EQ(game.Stored("CountFailLevel"), 0);
  }
}

TEST(HomeOffers, ButtonsAppearAsTheirOffersUnlock) {
  Arrivals game(10, {});
  // Matches any of the three: none may show at level 10, and three matches are needed at level 11.
  const auto offerButtons = testing::AnyOf("NoAds", "StarterPack", "SupplyPack");
  EXPECT_THAT(game.Buttons(), testing::Not(testing::Contains(offerButtons)));

  game.Context().wallet.SetCurrentlevel(11);
  game.Preferences().SetInt("FirstShowInterAds", 1);
  game.ComeHome(4);
  game.Relaunch();
  EXPECT_THAT(game.Buttons(), testing::Contains(offerButtons).Times(3));
}

}  // namespace
