/*
 * Runs the treasure chain's controller over a store, a wallet and a clock that the test moves by
 * hand. Chests are taken or bought, `Pass` moves the time and steps the scheduler, and the outcome
 * is read back as index, texts and coins. The chain's progress lies in the preferences, so another
 * `Launch` over the same store plays a restart.
 */
#include <climits>

#include "events/rule_fixture.h"
#include "events/treasure_chain/endless_treasure_controller.h"
#include "services/store/products.h"

namespace events {
namespace {

struct TreasureChainTest : RuleFixture {
  TreasureChainTest() { wallet.SetCurrentlevel(30); }

  EndlessTreasureController& Launch() { return chain.emplace(context); }
  // Tries each chest as a free one; a refusal means that it has to be bought, so its own product
  // is bought instead.
  void TakeAll() {
    for (int index = chain->IndexTreasure(); index < std::ssize(TreasureList()); ++index) {
      if (!chain->TakeReward(index)) chain->BuyTreasure(TreasureList()[index].productId);
    }
  }

  std::optional<EndlessTreasureController> chain;
};

TEST_F(TreasureChainTest, IsOfferedForFiveDaysOfTheWallClockAndRenewedAfterEight) {
  // It starts at 10:00 local time; the clocks go forward on its third day.
  clock.Set(Utc(2027y / 3 / 26, 9h));
  Launch().TakeReward(0);
  // Five days from 10:00 local time on 26 March end at 10:00 on the 31st, which is 08:00 UTC, as
  // the zone is by then two hours ahead: 119 hours in all. At 05:00 UTC on the 29th it is 07:00
  // local, so 2 days and 3 hours are left.
  const struct {
    engine::UtcTime now;
    bool isOffered;
    int index;
    std::string_view panel;
    std::string_view button;
  } cases[] = {
      {Utc(2027y / 3 / 26, 9h + 1s), true, 1, "4d 23:59", "4d 23h"},
      {Utc(2027y / 3 / 29, 5h), true, 1, "2d 03:00", "2d 03h"},
      {Utc(2027y / 3 / 30, 8h + 1s), true, 1, "23:59:59", "23:59:59"},
      {Utc(2027y / 3 / 31, 8h), false, 1, "00:00:00", "00:00:00"},
      {Utc(2027y / 4 / 3, 8h - 1s), false, 1, "00:00:00", "00:00:00"},
      {Utc(2027y / 4 / 3, 8h), true, 0, "5d 00:00", "5d 00h"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    Launch();
    // The controller was built at the time of the row before and has to notice the new time in
    // this one frame. The rows share a store, so they must stay in order of time.
    Pass(each.now - clock.UtcNow());
    EXPECT_EQ(chain->IsOffered(), each.isOffered);
    EXPECT_EQ(chain->CheckNotiAttention(), each.isOffered);
    EXPECT_EQ(chain->IndexTreasure(), each.index);
    EXPECT_EQ(chain->TextTime(), each.panel);
    EXPECT_EQ(chain->TextTimeInButton(), each.button);
  }
}

TEST_F(TreasureChainTest, CountsDaysOfTheWallClockOverTheMonthsAndYearsEnd) {
  const struct {
    const char* what;
    engine::UtcTime start;
  } cases[] = {
      {"the month's end", Utc(2027y / 4 / 28, 20h)},
      {"the year's end", Utc(2027y / 12 / 29, 22h + 30min)},
  };
  for (const auto& each : cases) {
    for (const bool restarts : {false, true}) {
      SCOPED_TRACE(std::string(each.what) + (restarts ? ", after a restart" : ""));
      // Forgets the chain of the pass before, so that this launch starts a new one at
      // `each.start`.
      preferences.DeleteKey("TimeStartTreasure");
      clock.Set(each.start);
      Launch().TakeReward(0);
      if (restarts) chain.reset();
      Pass(5 * 24h - 1s);
      if (restarts) Launch();
      EXPECT_TRUE(chain->IsOffered());
      EXPECT_EQ(chain->TextTime(), "00:00:01");
      Pass(1s);
      EXPECT_FALSE(chain->IsOffered());
      Pass(3 * 24h - 1s);
      EXPECT_EQ(chain->IndexTreasure(), 1);
      Pass(1s);
      EXPECT_EQ(chain->IndexTreasure(), 0);
    }
  }
}

TEST_F(TreasureChainTest, StartsAtLevel15AndShowsAt30) {
  wallet.SetCurrentlevel(14);
  Launch();
  EXPECT_FALSE(preferences.HasKey("TimeStartTreasure"));
  wallet.SetCurrentlevel(15);
  Pass(1s);
  EXPECT_EQ(preferences.GetString("TimeStartTreasure"), "03/10/2027 13:00:01");
  EXPECT_FALSE(chain->IsOffered());
}

TEST_F(TreasureChainTest, OnlyTheCurrentChestIsTakenAndOnlyOnce) {
  EXPECT_FALSE(Launch().TakeReward(1));
  EXPECT_TRUE(chain->TakeReward(0));
  EXPECT_FALSE(chain->TakeReward(0));
  EXPECT_EQ(wallet.Coin(), TreasureList()[0].reward.coins);
  // This product belongs to chest 2. Bought while chest 1 is current, it does not move the chain.
  chain->BuyTreasure(services::ProductTreasure1);
  EXPECT_TRUE(chain->TakeReward(1));

  EXPECT_FALSE(chain->CheckNotiAttention());
  EXPECT_FALSE(chain->TakeReward(2));
  chain->BuyTreasure(services::ProductTreasure2);
  EXPECT_EQ(chain->IndexTreasure(), 2);
  chain->BuyTreasure(services::ProductTreasure1);
  EXPECT_EQ(chain->IndexTreasure(), 3);
}

TEST_F(TreasureChainTest, AFinishedChainRestsThreeDaysFromItsFinishOrAfterARestartItsStart) {
  Launch();
  Pass(48h);
  TakeAll();
  EXPECT_FALSE(chain->CheckNotiAttention());
  Pass(72h - 1s);
  EXPECT_TRUE(chain->IsFinished());
  Pass(1s);
  EXPECT_EQ(chain->IndexTreasure(), 0);

  // The renewed chain is finished 48 hours after its start. A day later only 24 hours have gone
  // since the finish but 72 since the start, and a restart counts from the start.
  Pass(48h);
  TakeAll();
  Pass(24h);
  EXPECT_EQ(Launch().IndexTreasure(), 0);
}

TEST_F(TreasureChainTest, DamagedValuesAreClamped) {
  Launch();
  preferences.SetInt("IndexTreasure", -4);
  EXPECT_TRUE(chain->TakeReward(0));
  preferences.SetInt("IndexTreasure", INT_MAX);
  EXPECT_TRUE(chain->IsFinished());
  EXPECT_FALSE(chain->TakeReward(chain->IndexTreasure()));
  preferences.SetString("TimeStartTreasure", "Tuesday");
  EXPECT_TRUE(Launch().IsOffered());
}

}  // namespace
}  // namespace events
