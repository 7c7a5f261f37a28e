/*
 * Follows a payment from the store to the player: it is granted through the host, written to disk,
 * reported, and then confirmed to the store. The fixture is the host itself, so it can record what
 * was shown or break on demand, while the fake store pays, repeats and restores purchases. The
 * later tests check which pack is offered for a given level, number of failures and amount spent.
 */
#include "support/services_fixture.h"

namespace services {
namespace {

struct Purchases : ServicesFixture, PurchaseHost {
  void Grant(const Product& product) override {
    wallet.AddCoins(product.grant.coins);
    // The coins are added before the throw, so a broken screen fails after the grant has been
    // made.
    if (isScreenBroken) throw std::runtime_error("no coin counter");
  }
  void Show(const Product& product) override {
    shown.push_back(product.id);
    if (isScreenBroken) throw std::runtime_error("no popup");
  }
  // Tests about a payment that arrives before the screens call Launch alone and set the host
  // later.
  void Open() {
    Launch();
    game->purchases.SetHost(this);
  }

  std::vector<std::string_view> shown;
  bool isScreenBroken = false;
};

TEST_F(Purchases, EveryProductIsPricedReportedAndConfirmed) {
  Open();
  ASSERT_EQ(Catalogue().size(), 26u);
  std::string reported;
  const auto listening = game->purchases.purchaseReported.Connect(
      [&](const std::string& id, const std::string& position) { reported = id + '@' + position; });

  for (const Product& product : Catalogue()) {
    SCOPED_TRACE(product.id);
    const std::string suffix(product.id.substr(product.id.rfind('.') + 1));
    // Cleared for each product so that it is judged by itself. A kept HaveRemoveAds, for example,
    // would make the products after a noads one appear to remove ads too.
    wallet.SetUserValuePurchase(0);
    preferences.SetInt("CountSessionPlay", 4);
    preferences.SetInt("CalculateSessionForSupplyPack", 4);
    preferences.SetInt("HaveRemoveAds", 0);

    // The special pack cannot be bought, but a payment for it is still honoured. That gives 25
    // requests to the store and 26 confirmations.
    EXPECT_EQ(game->purchases.BuyProduct(product.id, "Shop"), suffix != "specialpack");
    fake.store.Pay(product.id);

    // Treasure and special packs leave the player's recorded spending alone, although their
    // revenue is reported like that of the others.
    const bool counts = suffix != "specialpack" && !suffix.starts_with("treasure");
    EXPECT_FLOAT_EQ(wallet.UserValuePurchase(), counts ? 4.99f : 0);
    EXPECT_EQ(game->ads.RemoveAds(), suffix.starts_with("noads"));
    EXPECT_EQ(preferences.GetInt("CountSessionPlay"), 0);
    EXPECT_EQ(preferences.GetInt("CalculateSessionForSupplyPack"), 0);
    EXPECT_EQ(fake.analytics.events.back(), "purchase_" + suffix);
    // The payment carries no position, so Shop has to be remembered from the BuyProduct call.
    EXPECT_EQ(reported, std::string(product.id) + "@Shop");
  }
  EXPECT_EQ(fake.store.asked.size(), 25u);
  EXPECT_EQ(shown.size(), 25u);
  EXPECT_EQ(fake.store.confirmed.size(), 26u);
  EXPECT_EQ(fake.attribution.revenues.size(), 26u);
  EXPECT_EQ(preferences.GetInt("BoughtStarterpack"), 1);
  EXPECT_EQ(preferences.GetInt("BoughtSupplyPack"), 1);
}

TEST_F(Purchases, NothingIsSoldOrPricedUntilTheStoreAnswers) {
  fake.store.isOnline = false;
  Open();
  PurchaseController& purchases = game->purchases;
  EXPECT_FALSE(purchases.BuyProduct(ProductGold1, ""));
  EXPECT_FALSE(purchases.RestorePurchases());
  EXPECT_EQ(purchases.GetPrice(ProductGold1), "");

  // The listing made unavailable is the one for ProductNoAds: it has no price and cannot be
  // bought, while ProductGold1 is priced.
  fake.store.listings[0].availableToPurchase = false;
  fake.store.initialized.Emit(fake.store.listings);
  EXPECT_EQ(purchases.GetLocalizePriceString(ProductGold1), "4.99 EUR");
  EXPECT_EQ(purchases.GetLocalizePriceString(ProductNoAds), "");
  EXPECT_EQ(purchases.GetPriceFloatProduct("unknown"), 0);
  EXPECT_FALSE(purchases.BuyProduct(ProductNoAds, ""));
  EXPECT_FALSE(purchases.BuyProduct("unknown", ""));
  // Refusals are decided before the store is involved, for unknown products as well.
  EXPECT_THAT(fake.store.asked, IsEmpty());
}

TEST_F(Purchases, WaitForTheScreens) {
  Launch();
  fake.store.Pay(ProductGold2);
  fake.store.Pay(ProductGold1);
  Frames(5);
  EXPECT_THAT(fake.store.confirmed, IsEmpty());

  // Setting the host delivers the waiting payments at once and in the order they came, without a
  // frame in between. The 3500 coins are 1000 for ProductGold1 and 2500 for ProductGold2.
  game->purchases.SetHost(this);
  EXPECT_THAT(shown, ElementsAre(ProductGold2, ProductGold1));
  EXPECT_EQ(wallet.Coin(), 3500);
}

TEST_F(Purchases, TheStoreIsToldOnlyOnceTheGrantIsOnDisk) {
  Open();
  // While saving fails, the payment stays unconfirmed. Confirming first could lose it: the store
  // would regard it as settled although the coins were not yet on disk.
  preferences.isFull = true;
  fake.store.Pay(ProductGold1);
  Wait(5);
  EXPECT_THAT(fake.store.confirmed, IsEmpty());

  preferences.isFull = false;
  // The save is tried again without a new payment, and confirmation follows once it succeeds.
  Wait(1);
  EXPECT_THAT(fake.store.confirmed, ElementsAre("payment-1"));
  preferences.LoseWhatIsNotOnDisk();
  EXPECT_EQ(wallet.Coin(), 1000);
}

TEST_F(Purchases, ASecondDeliveryIsConfirmedButNotGranted) {
  Open();
  for (int i = 0; i < 100; ++i) fake.store.Pay(ProductGold1);
  preferences.LoseWhatIsNotOnDisk();
  // The hundred identifiers alone, payment-1 to payment-100, come to 992 characters, so a size
  // below 800 means older ones are dropped and the list stays bounded.
  EXPECT_LT(preferences.GetString("GrantedTransactions").size(), 800u);

  Open();
  // Recent enough to be remembered after a restart, so it brings neither coins nor revenue. It is
  // confirmed again so that the store stops delivering it.
  fake.store.purchased.Emit({"payment-99", std::string(ProductGold1)});
  EXPECT_EQ(wallet.Coin(), 100'000);
  EXPECT_EQ(fake.attribution.revenues.size(), 100u);
  EXPECT_EQ(fake.store.confirmed.back(), "payment-99");
}

TEST_F(Purchases, BrokenScreensAndReportsCostThePlayerNothing) {
  Open();
  // Host, analytics, attribution and the listener below all throw for the same payment, so one
  // failure must not keep the later steps from running.
  isScreenBroken = fake.analytics.throws = fake.attribution.throws = true;
  const auto listening = game->purchases.purchaseReported.Connect(
      [](const auto&, const auto&) { throw std::runtime_error("no backend"); });
  fake.store.Pay(ProductGold1);
  preferences.LoseWhatIsNotOnDisk();
  EXPECT_EQ(wallet.Coin(), 1000);
  EXPECT_THAT(fake.store.confirmed, ElementsAre("payment-1"));

  // Delivered again, as after a crash before the store heard of it.
  fake.store.purchased.Emit({"payment-1", std::string(ProductGold1)});
  EXPECT_EQ(wallet.Coin(), 1000);
  // One entry, as the repeated delivery is recognised before the host is asked to show anything.
  EXPECT_THAT(shown, ElementsAre(ProductGold1));
}

TEST_F(Purchases, ARestoreSetsTheFlagAndCountsNoRevenue) {
  Open();
  fake.store.canRestore = false;
  EXPECT_FALSE(game->purchases.RestorePurchases());
  EXPECT_FALSE(game->ads.RemoveAds());

  fake.store.canRestore = true;
  EXPECT_TRUE(game->purchases.RestorePurchases());
  // The last field marks the purchase as restored. Restored coins are neither granted nor shown,
  // whereas a restored removal of ads takes effect.
  fake.store.purchased.Emit({"old", std::string(ProductGold1), true});
  EXPECT_TRUE(game->ads.RemoveAds());
  EXPECT_THAT(shown, ElementsAre(ProductNoAds));
  EXPECT_EQ(wallet.Coin(), 0);
  EXPECT_EQ(wallet.UserValuePurchase(), 0);
  EXPECT_THAT(fake.analytics.events, IsEmpty());
  EXPECT_THAT(fake.attribution.tokens, IsEmpty());
}

TEST_F(Purchases, TheBuyActionRunsOnceAFrameAfterTheNextPurchase) {
  Open();
  int runs = 0;
  game->purchases.BuyProductWithAction(ProductGold1, [&runs] { ++runs; });
  // The action belongs to the next purchase, whichever product that is, so paying for ProductGold2
  // uses it up.
  fake.store.Pay(ProductGold2);
  EXPECT_EQ(runs, 0);
  Frames(1);
  EXPECT_EQ(runs, 1);
  fake.store.Pay(ProductGold1);
  Frames(1);
  EXPECT_EQ(runs, 1);
}

TEST(Offers, FollowLevelFailuresAndSpending) {
  const struct {
    int level, fails;
    float spent;
    const char* flag;
    std::string_view suggested, afterLoss;
  } cases[] = {
      {10, 9, 0, "", ProductMiniPack, ProductFailOffer},
      {10, 0, 20, "", ProductMiniPack, ProductMegaPack},
      {11, 3, 0, "", ProductStarterPack, ProductStarterPack},
      {11, 4, 0, "", ProductSupplyPack, ProductSupplyPack},
      {11, 4, 0.5f, "", ProductStarterPack, ProductStarterPack},
      {11, 4, 0, "BoughtSupplyPack", ProductStarterPack, ProductStarterPack},
      {1, 0, 50, "UnlockSupplyPack", ProductSupplyPack, ProductSupplyPack},
      {19, 0, 5, "BoughtStarterpack", ProductMiniPack, ProductFailOffer},
      {20, 0, 5, "BoughtStarterpack", ProductMiniPack, ProductGoldenTicket},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    ServicesRig rig;
    rig.Launch();
    rig.wallet.SetCurrentlevel(test.level);
    rig.wallet.SetUserValuePurchase(test.spent);
    rig.preferences.SetInt("CountFailLevel", test.fails);
    rig.preferences.SetInt(test.flag, 1);
    EXPECT_EQ(rig.game->offers.GetPackSuggest().id, test.suggested);
    EXPECT_EQ(rig.game->offers.GetPackAfterLoss().id, test.afterLoss);
  }
}

TEST_F(Purchases, TheSupplyPackStaysUntilBoughtAndReturnsAtTheThirtiethLaunch) {
  Open();
  Offers& offers = game->offers;
  wallet.SetCurrentlevel(11);
  preferences.SetInt("CountFailLevel", 4);
  // Offering the pack also unlocks it, so it stays on offer after the failures are reset and money
  // has been spent.
  ASSERT_TRUE(offers.OfferSupplyPack());
  preferences.SetInt("CountFailLevel", 0);
  fake.store.Pay(ProductGold1);
  EXPECT_TRUE(offers.OfferSupplyPack());

  fake.store.Pay(ProductSupplyPack);
  // Counts 29 launches, one short of the return.
  for (int launch = 1; launch < 30; ++launch) offers.CountSupplyPackSession();
  EXPECT_FALSE(offers.OfferSupplyPack());
  EXPECT_FALSE(offers.QualifiesForSupplyPack());
  offers.CountSupplyPackSession();
  // Failures are at zero and money has been spent, so it is the thirtieth launch that qualifies
  // the player. Asking does not unlock the pack; the last check confirms that.
  EXPECT_TRUE(offers.QualifiesForSupplyPack());
  EXPECT_FALSE(offers.IsSupplyPackUnlocked());
}

}  // namespace
}  // namespace services
