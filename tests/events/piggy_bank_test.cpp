/*
 * Fills the bank by 300 coins a win up to the target of its tier, then sells it, which pays the
 * target out and moves on to the next tier until the last one repeats.
 */
#include <climits>

#include "events/piggy_bank/piggy_bank_controller.h"
#include "events/rule_fixture.h"

namespace events {
namespace {

using PiggyBank = RuleFixture;

TEST_F(PiggyBank, FillsToEachTiersTargetAndRepeatsTheLast) {
  PiggyBankController bank(context);
  for (const int target : {1500, 6000, 12000, 12000}) {
    EXPECT_EQ(bank.CurrentCoinPiggyBank(), 0);
    for (int coins = 0; coins < target; coins += 300) {
      EXPECT_FALSE(bank.IsCanBuyPiggyBank());
      bank.AddCurrentCoinPiggyBank();
    }
    EXPECT_TRUE(bank.IsCanBuyPiggyBank());
    // One more win on a full bank must add nothing.
    bank.AddCurrentCoinPiggyBank();
    EXPECT_EQ(preferences.GetInt("CurrentCoinPiggyBank"), target);

    wallet.SetCoin(10);
    bank.OnBuySuccessPiggyBank();
    EXPECT_EQ(wallet.Coin(), 10 + target);
  }
}

TEST_F(PiggyBank, StoredValuesAreClamped) {
  struct Case {
    int tier, coins, storedTier, coinsAfterWin;
  };
  // 1400 + 300 stops at the target of 1500. Tier 5 becomes 2, the last, whose target caps the
  // coins at 12000. Negative values become 0 before the win adds its 300.
  for (const Case test : {Case{0, 1400, 0, 1500}, {5, INT_MAX, 2, 12000}, {-1, INT_MIN, 0, 300}}) {
    preferences.SetInt("CurrentStatePiggyBank", test.tier);
    preferences.SetInt("CurrentCoinPiggyBank", test.coins);
    PiggyBankController bank(context);
    bank.AddCurrentCoinPiggyBank();
    EXPECT_EQ(preferences.GetInt("CurrentStatePiggyBank"), test.storedTier);
    EXPECT_EQ(bank.CurrentCoinPiggyBank(), test.coinsAfterWin);
  }
}

}  // namespace
}  // namespace events
