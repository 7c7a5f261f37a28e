/*
 * Follows a two-day sale and the five-day cooldown after it, across restarts, clock changes and
 * damaged stored values. A sale starts when the state is loaded with the starter pack bought, five
 * fails counted and no cooldown running. Which package it offers depends on the one last shown and
 * on whether the previous sale ended in a purchase.
 */
#include "events/packages_sale/packages_sale_controller.h"
#include "events/rule_fixture.h"

namespace events {
namespace {

using std::chrono::days;

struct PackagesSale : RuleFixture {
  PackagesSale() {
    preferences.SetInt("BoughtStarterpack", 1);
    Restart();
  }

  void Restart() { sale.emplace(context); }
  /// Whether a sale runs after so many level starts and a return home.
  bool AfterFails(int fails) {
    preferences.SetInt("CountFailLevelForPackageSale", fails);
    sale->LoadStatePackageSale();
    return sale->CheckActiveButtonPackagesSale();
  }

  std::optional<PackagesSaleController> sale;
};

TEST_F(PackagesSale, TheFirstSaleNeedsTheStarterPackAndFiveFailsButNoCooldown) {
  EXPECT_FALSE(sale->CheckCooldownTime());
  EXPECT_FALSE(AfterFails(4));
  preferences.SetInt("BoughtStarterpack", 0);
  EXPECT_FALSE(AfterFails(5));
  preferences.SetInt("BoughtStarterpack", 1);
  EXPECT_TRUE(AfterFails(5));
  EXPECT_EQ(sale->CurrentPackageSale(), 1);
  // Starting a sale uses up the count, so the next one needs five new fails.
  EXPECT_EQ(preferences.GetInt("CountFailLevelForPackageSale"), 0);
}

TEST_F(PackagesSale, TheCountdownSurvivesARestartAndIgnoresSummerTime) {
  EXPECT_EQ(sale->GetCountdownTime(), "");
  clock.Set(Utc(2027y / 3 / 27, 12h));
  sale->StartEvent();
  // 48 hours less this leave 29:07:09, shown as 1d 05:07 without seconds. The clock goes forward
  // on 28 March, and the countdown must not lose an hour over it.
  Pass(19h - 7min - 9s);
  Restart();
  EXPECT_EQ(sale->GetCountdownTime(), "1d 05:07");
  Pass(24h);
  EXPECT_EQ(sale->GetCountdownTime(), "05:07:09");
  clock.Advance(5h + 7min + 9s);
  EXPECT_EQ(sale->GetCountdownTime(), "Ended");
  Pass(0s);
  EXPECT_FALSE(sale->IsEventActive());
}

TEST_F(PackagesSale, ASaleAndItsCooldownAreUniversalDaysWhateverTheWallClockDoes) {
  for (const Moment& each : kAwkwardMoments) {
    for (const bool restarts : {false, true}) {
      SCOPED_TRACE(std::string(each.what) + (restarts ? ", after a restart" : ""));
      // Clears the end stored by the round before, whose cooldown would otherwise block this sale.
      preferences.DeleteKey("PackagesSaleLastEndTime");
      clock.Set(each.time);
      Restart();
      ASSERT_TRUE(AfterFails(5));
      if (restarts) sale.reset();
      Pass(days(2) - 1s);
      if (restarts) Restart();
      EXPECT_EQ(sale->GetCountdownTime(), "00:00:01");
      Pass(1s);
      EXPECT_FALSE(sale->IsEventActive());
      Pass(days(5) - 1s);
      EXPECT_FALSE(AfterFails(5));
      Pass(1s);
      EXPECT_TRUE(AfterFails(5));
      sale->EndEvent();
    }
  }
}

TEST_F(PackagesSale, TheCooldownCountsFromTheScheduledEndOnlyIfTheGameWasClosed) {
  for (const bool wasClosed : {true, false}) {
    ASSERT_TRUE(AfterFails(5));
    if (wasClosed) sale.reset();
    Pass(days(3));
    if (wasClosed) Restart();
    // The sale was due to end on day 2. Found by a new controller, it ends then, and the cooldown
    // is over on day 2 + 5 = 7, or 3 + 4. A controller that was open ends it when the jump arrives
    // on day 3, so the cooldown lasts until day 8.
    Pass(days(wasClosed ? 4 : 5) - 10min);
    EXPECT_FALSE(AfterFails(5));
    Pass(10min);
    // Zero fails refresh the state without starting a sale, so the cooldown can be checked alone.
    EXPECT_FALSE(AfterFails(0));
    EXPECT_TRUE(sale->IsEndCooldownTime());
  }
}

TEST_F(PackagesSale, TheOfferStepsUpAfterAPurchaseAndDownFromThePackageLastShown) {
  struct Round {
    int offered;
    bool isShown;
    /// At the next load, while the sale runs.
    int reloaded;
    std::optional<int> bought;
  };
  // After a purchase the offer is one above the package last shown, at most 2; otherwise it is one
  // below, at least 0. In the fourth row 1 is offered but not shown, so 2 remains the last shown
  // and 1 comes again. In the fifth 1 is shown, so a reload already picks 0.
  const Round rounds[] = {{1, true, 1, 1},   {2, true, 2, 2},  {2, true, 2, {}}, {1, false, 1, {}},
                          {1, true, 0, {}},  {0, true, 0, {}}, {0, true, 0, 0},  {1, false, 1, 3},
                          {1, false, 1, {}}, {0, false, 0, {}}};
  for (const Round& round : rounds) {
    SCOPED_TRACE(&round - rounds);
    ASSERT_TRUE(AfterFails(5));
    EXPECT_EQ(sale->CurrentPackageSale(), round.offered);
    if (round.isShown) sale->MarkShown();
    const std::string left = sale->GetCountdownTime();
    Restart();
    EXPECT_TRUE(sale->IsEventActive());
    EXPECT_EQ(sale->CurrentPackageSale(), round.reloaded) << "chosen again while the sale runs";
    EXPECT_EQ(sale->GetCountdownTime(), left) << "a sale keeps its end";
    if (round.bought) sale->OnEventBuyPackagesSale(*round.bought);
    EXPECT_EQ(sale->IsEventActive(), !round.bought);
    // Two steps, because a single jump of seven days would date the sale's end, and so its
    // cooldown, from the seventh day.
    Pass(days(2));
    Pass(days(5));
  }
}

TEST_F(PackagesSale, AClockSetBackCountsTheSaleAndItsCooldownFromNow) {
  ASSERT_TRUE(AfterFails(5));
  clock.Advance(-days(30));
  Restart();
  EXPECT_EQ(sale->GetCountdownTime(), "2d 00:00");
  sale->EndEvent();
  clock.Advance(-days(30));
  // This load meets the end that now lies in the future, and the five days run from here instead
  // of from that end.
  EXPECT_FALSE(AfterFails(5));
  Pass(days(5) - 1s);
  EXPECT_FALSE(AfterFails(5));
  Pass(1s);
  EXPECT_TRUE(AfterFails(5));
}

TEST_F(PackagesSale, DamagedValuesAreHarmless) {
  preferences.SetInt("CurrentPackageSale", 99);
  preferences.SetString("PackagesSaleStartTime", "today");
  preferences.SetString("PackagesSaleLastEndTime", "9223372036854775807");
  Restart();
  EXPECT_FALSE(sale->IsEventActive());
  EXPECT_TRUE(AfterFails(5));
  EXPECT_EQ(sale->CurrentPackageSale(), 2);
}

}  // namespace
}  // namespace events
