/*
 * Plays through seasons of the pass with a clock and stored values that the tests control. Points
 * raise tiers, tiers open rows of rewards on a free and a golden track, and the turn of a local
 * month resets the progress, pays a bonus and keeps unclaimed rewards as debts. Much of this is
 * checked again after a restart, where a new controller has nothing but the stored values to go
 * by.
 */
#include <climits>

#include "events/block_pass/block_pass_controller.h"
#include "events/rule_fixture.h"
#include "player/stored_values.h"

namespace events {
namespace {

using enum PassTrack;

struct BlockPass : RuleFixture {
  BlockPass() {
    // The level has to be set before points are added: at 19 a win gains none, as the first test
    // shows.
    wallet.SetCurrentlevel(20);
    Restart();
  }

  // Destroys the old controller before it builds the new one on the same context, so what survives
  // has been stored.
  void Restart() { pass.emplace(context); }
  void SetTiers(int tiers) { preferences.SetInt("CurrentStateBlockPass", tiers); }
  void NextMonth() { Pass(pass->RemainingTime()); }

  std::optional<BlockPassController> pass;
};

TEST_F(BlockPass, AWinGainsOneTierAtMostAndKeepsTheSurplus) {
  wallet.SetCurrentlevel(19);
  pass->AddPoint(3);
  EXPECT_EQ(pass->CurrentPointBlockPass(), 0);

  wallet.SetCurrentlevel(20);
  struct Win {
    int points, tiers, left;
  };
  // Tier n costs n points. 3 pays 1 and leaves 2, then 3 pays 2 and leaves 1, and 2 is too few for
  // the third tier. 102 pays 3 and leaves 99 although it would cover more tiers, and 100 pays 4
  // and leaves 96.
  for (const Win win : {Win{3, 1, 2}, {1, 2, 1}, {1, 2, 2}, {100, 3, 99}, {1, 4, 96}}) {
    pass->AddPoint(win.points);
    EXPECT_EQ(pass->CurrentStateBlockPass(), win.tiers);
    EXPECT_EQ(pass->CurrentPointBlockPass(), win.left);
  }
}

TEST_F(BlockPass, OnceCompleteOnlyATicketHolderWinsBonusPointsButAnyoneFillsTheCase) {
  wallet.AddCoins(70);
  pass->CheatState29();
  pass->AddPoint(3);
  wallet.AddCoins(500);
  ASSERT_TRUE(wallet.TrySpend(200));
  // The case holds the 500 coins gained after completion: the earlier 70 do not count, and
  // spending 200 takes nothing out.
  EXPECT_EQ(pass->CurrentPointBonusCase(), 0);
  EXPECT_EQ(pass->CurrentCoinCollectBonusCase(), 500);

  pass->ActiveBuyGoldenTicket();
  pass->AddPoint(3);
  EXPECT_EQ(pass->CurrentPointBonusCase(), 3);
  EXPECT_EQ(pass->CurrentPointBlockPass(), 0);
  EXPECT_EQ(pass->CurrentStateBlockPass(), 29);
}

TEST_F(BlockPass, AReachedRewardIsPaidOnceAndAGoldenOneOnlyWithTheTicket) {
  SetTiers(1);
  preferences.SetInt("ClaimedRewardAfterNotice", 0);
  // With one tier reached, row 0 is open and row 1 is not. The golden row 0 stays locked until the
  // ticket is bought.
  EXPECT_FALSE(pass->Claim(Free, 1));
  EXPECT_FALSE(pass->Claim(Golden, 0));
  EXPECT_EQ(pass->StateOf(Golden, 0), ClaimState::Locked);
  EXPECT_TRUE(pass->Claim(Free, 0));
  EXPECT_FALSE(pass->CheckHaveItemCanClaim());
  EXPECT_EQ(preferences.GetInt("ClaimedRewardAfterNotice"), 1);

  Restart();
  EXPECT_FALSE(pass->Claim(Free, 0));
  pass->ActiveBuyGoldenTicket();
  EXPECT_TRUE(pass->CheckHaveItemCanClaim());
  EXPECT_TRUE(pass->Claim(Golden, 0));
  EXPECT_EQ(wallet.Coin(), PassReward(Free, 0).reward.coins + PassReward(Golden, 0).reward.coins);
  EXPECT_EQ(player::GetIntArray(preferences, "StringDataClaimItemBuyBlockPass", 0, 29)[0], 1);
}

TEST(BlockPassCalendar, ASeasonIsALocalCalendarMonth) {
  struct Case {
    const char* what;
    engine::UtcTime start;
    engine::Ticks later;
    bool ends;
  };
  // Local time is an hour ahead of UTC in winter and two in summer. The month therefore turns at
  // 23:00 UTC in January but at 22:00 UTC on 31 March, which is 96 hours after 22:00 on the 27th.
  const Case cases[] = {
      {"a second before local midnight", Utc(2027y / 1 / 31, 22h), 1h - 1s, false},
      {"local midnight, still the 31st in UTC", Utc(2027y / 1 / 31, 22h), 1h, true},
      {"the year's end", Utc(2027y / 12 / 31, 22h), 1h, true},
      {"the same month of the next year", Utc(2027y / 5 / 2), std::chrono::days(366), true},
      {"a leap day", Utc(2028y / 2 / 28, 22h), 24h, false},
      {"summer time, before midnight", Utc(2027y / 3 / 27, 22h), 96h - 1s, false},
      {"summer time, at midnight", Utc(2027y / 3 / 27, 22h), 96h, true},
      {"a clock set back", Utc(2027y / 6 / 1, 12h), -24h, true},
  };
  for (const Case& test : cases) {
    for (const bool restarts : {false, true}) {
      SCOPED_TRACE(std::string(test.what) + (restarts ? ", after a restart" : ""));
      RuleWorld world;
      world.clock.Set(test.start);
      world.preferences.SetInt("CurrentStateBlockPass", 4);
      std::optional<BlockPassController> pass(std::in_place, world.context);
      EXPECT_FALSE(pass->TakeSeasonEnd());
      // With no controller alive while the clock moves, the new one must find the season's end
      // from the stored date.
      if (restarts) pass.reset();
      world.Pass(test.later);
      if (restarts) pass.emplace(world.context);
      EXPECT_EQ(pass->TakeSeasonEnd().has_value(), test.ends);
      EXPECT_EQ(pass->CurrentStateBlockPass(), test.ends ? 0 : 4);
    }
  }
}

TEST_F(BlockPass, TheCountdownFollowsTheClock) {
  EXPECT_EQ(preferences.GetString("BlockPassLastReset"), "2027-03-10 13:00:00");
  // Summer time takes an hour out of the month.
  EXPECT_EQ(BlockPassController::FormatCountdown(pass->RemainingTime()), "21d 10:00:00");
  // Leaves 76 hours and 5 minutes, which is 3 days and 4 hours; the short form drops the minutes.
  Pass(pass->RemainingTime() - 76h - 5min);
  EXPECT_EQ(BlockPassController::FormatCountdownShort(pass->RemainingTime()), "03d 04h");
  Pass(pass->RemainingTime() - 30s);
  EXPECT_EQ(BlockPassController::FormatCountdown(pass->RemainingTime()), "00:00:30");
  EXPECT_EQ(BlockPassController::FormatCountdownShort(-5s), "00:00:00");
}

TEST_F(BlockPass, EachSeasonsEndPaysItsOwnBonus) {
  struct Season {
    int tally, bonusPoints, coins;
    bool keepsTicket;
  };
  // A tally one coin below 5000 pays nothing, while 5000 is paid in full and keeps the ticket.
  // Bonus points pay 10 coins each, so 12 make 120. The last season gains nothing and shows that
  // no amount carries over.
  for (const Season season :
       {Season{4999, 0, 0, false}, {5000, 0, 5000, true}, {0, 12, 120, false}, {0, 0, 0, false}}) {
    pass->CheatState29();
    pass->ActiveBuyGoldenTicket();
    pass->AddPoint(season.bonusPoints);
    wallet.AddCoins(season.tally);
    // Read after the tally is added, so the difference is the payout alone.
    const int before = wallet.Coin();
    NextMonth();
    EXPECT_EQ(pass->TakeSeasonEnd().value().coins, season.coins);
    EXPECT_EQ(wallet.Coin() - before, season.coins);
    EXPECT_EQ(pass->IsBuyGoldenTicket(), season.keepsTicket);
    EXPECT_EQ(pass->CurrentCoinCollectBonusCase(), 0);
  }
}

TEST_F(BlockPass, UnclaimedRewardsOutliveRestartsAndFurtherSeasonsUntilEachIsPaid) {
  SetTiers(2);
  pass->ActiveBuyGoldenTicket();
  pass->Claim(Free, 0);
  NextMonth();
  EXPECT_TRUE(pass->ClaimOwed(Golden, 0));

  Restart();
  // The first season's end was not taken before the restart, so it is still reported.
  EXPECT_EQ(pass->TakeSeasonEnd().value().oldStateBlockPass, 2);
  SetTiers(2);
  NextMonth();
  struct Debt {
    PassTrack track;
    int row, times;
  };
  // The first season leaves Free 1 and Golden 1 once Free 0 and Golden 0 are paid. The second,
  // without a ticket, adds Free 0 and Free 1. Row 1 of the free track is thus owed twice, and row
  // 2 was never reached.
  for (const Debt debt :
       {Debt{Free, 0, 1}, {Free, 1, 2}, {Free, 2, 0}, {Golden, 0, 0}, {Golden, 1, 1}}) {
    int times = 0;
    while (pass->ClaimOwed(debt.track, debt.row)) ++times;
    EXPECT_EQ(times, debt.times) << "row " << debt.row;
  }
  EXPECT_EQ(wallet.CountBooster(player::Booster::AddQueuePlace), 2 + 2);

  Restart();
  // The second season's end was not taken either, but with every debt paid there is no report
  // after a restart.
  EXPECT_FALSE(pass->TakeSeasonEnd());
}

TEST_F(BlockPass, AClaimRowThatIsDamagedOrShortReadsAsUnclaimedAndIsWrittenWhole) {
  SetTiers(29);
  pass->ActiveBuyGoldenTicket();
  preferences.SetString("StringDataClaimItemFree", "??");
  player::SetIntArray(preferences, "StringDataClaimItemBuyBlockPass", std::array{1});
  EXPECT_EQ(pass->StateOf(Free, 28), ClaimState::CanClaim);
  EXPECT_EQ(pass->StateOf(Golden, 0), ClaimState::Claimed);
  EXPECT_TRUE(pass->Claim(Free, 28));
  EXPECT_TRUE(pass->Claim(Golden, 28));

  const std::vector<int> free = player::GetIntArray(preferences, "StringDataClaimItemFree", 0, 0);
  const std::vector<int> golden =
      player::GetIntArray(preferences, "StringDataClaimItemBuyBlockPass", 0, 0);
  ASSERT_EQ(free.size(), 29u);
  ASSERT_EQ(golden.size(), 29u);
  // The damaged row counts as unclaimed throughout, so the new claim is its one mark. The short
  // row keeps its first mark and gains the last.
  EXPECT_EQ(free[0] + free[28], 1);
  EXPECT_EQ(golden[0] + golden[28], 2);
}

TEST_F(BlockPass, DamagedValuesAreHarmless) {
  preferences.SetString("BlockPassLastReset", "soon");
  preferences.SetString("StringDataClaimItemFree", "??");
  player::SetIntArray(preferences, "BlockPassOwedFree", std::array{INT_MAX, -1});
  SetTiers(-7);
  preferences.SetInt("CurrentPointBlockPass", INT_MAX);
  Restart();
  // The negative tier count reads as 0, and a win on top of INT_MAX points still gains one tier
  // instead of wrapping round.
  pass->AddPoint(3);
  EXPECT_EQ(pass->CurrentStateBlockPass(), 1);
  int times = 0;
  while (times < 100 && pass->ClaimOwed(Free, 0)) ++times;
  // The bound ends the loop whatever is stored, and staying below it shows that a stored debt of
  // INT_MAX is cut down.
  EXPECT_LT(times, 100);

  SetTiers(INT_MAX);
  preferences.SetInt("CurrentPointBonusCase", INT_MAX);
  EXPECT_TRUE(pass->Claim(Free, 28));
  NextMonth();
  // The bonus for so many points exceeds an int, so the purse has to stop at its maximum.
  EXPECT_EQ(wallet.Coin(), INT_MAX);
}

}  // namespace
}  // namespace events
