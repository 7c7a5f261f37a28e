/*
 * Checks coins, boosters, rewards and the daily limit on rewarded adverts over the fixture's empty
 * preferences and manual clock. The Wallet fixture acts as the bonus case itself and records what
 * it is given. The daily limit keeps its count and day in the preferences, so two objects for one
 * purpose share them, and the count runs by the local day.
 */
#include <climits>

#include "player/daily_reward_limit.h"
#include "player/game_resource_data.h"
#include "player/lives_state.h"
#include "player/player_fixture.h"
#include "player/reward.h"

namespace player {
namespace {

struct Wallet : PlayerFixture, BonusCase {
  bool IsPassComplete() const override { return isPassComplete; }
  void AddToBonusCase(int coins) override { tally += coins; }

  bool isPassComplete = false;
  int tally = 0;
  GameResourceData wallet{preferences};
};

TEST_F(Wallet, OnlyGainsUnderACompletePassFillTheBonusCase) {
  wallet.SetBonusCase(this);
  wallet.SetCoin(500);
  isPassComplete = true;
  wallet.SetCoin(540);
  wallet.SetCoin(240);
  // The first 500 came before the pass was complete, the step to 540 adds 40, and the fall to 240
  // takes nothing away.
  EXPECT_EQ(tally, 40);

  preferences.DeleteKey("Coin");
  wallet.SetCoin(130);
  // With the key gone, a balance of 130 adds only 30 to the 40, so the absent balance counts as
  // 100 here.
  EXPECT_EQ(tally, 70);
}

TEST_F(Wallet, AmountsNeitherOverflowNorGoNegative) {
  wallet.SetCoin(900);
  EXPECT_FALSE(wallet.TrySpend(901));
  // The refused 901 took nothing, so all 900 are still there to be spent.
  EXPECT_TRUE(wallet.TrySpend(900));
  EXPECT_EQ(wallet.Coin(), 0);
  wallet.SetCoin(INT_MAX - 1);
  wallet.AddCoins(40);
  EXPECT_EQ(wallet.Coin(), INT_MAX);
  wallet.SetCoin(INT_MIN);
  wallet.AddCoins(40);
  // A negative balance counts as 0 before the 40 are added.
  EXPECT_EQ(wallet.Coin(), 40);

  // A new player holds two of this booster, so the third use fails and leaves the count at 0.
  for (const bool hasOne : {true, true, false}) {
    EXPECT_EQ(wallet.TryUseBooster(Booster::GetHumanSameColor), hasOne);
  }
  EXPECT_EQ(preferences.GetInt("CountBoosterGetHumanSameColor", -1), 0);
}

TEST_F(Wallet, ARewardReachesWalletLivesAndDisplays) {
  LivesState lives(preferences, clock);
  int shownCoins = 0;
  const auto connection = wallet.coinChanged.Connect([&](int coins) { shownCoins = coins; });
  Pay({.coins = 250, .boosters = {0, 3, 0}, .freePlayMinutes = 15}, wallet, lives);
  EXPECT_EQ(shownCoins, 250);
  EXPECT_EQ(wallet.CountBooster(Booster::AddQueuePlace), 2);
  // The three from the reward come on top of the two that a new player has. The zeros in the list
  // leave the other counts alone.
  EXPECT_EQ(wallet.CountBooster(Booster::GetHumanAroundHole), 5);
  EXPECT_EQ(lives.CountdownText(), "15:00");
}

using Allowance = PlayerFixture;

TEST_F(Allowance, TwoPopupsShareOneCountUntilACheckOnANewLocalDay) {
  DailyRewardLimit home(preferences, clock, RewardedPurpose::Life);
  DailyRewardLimit gameplay(preferences, clock, RewardedPurpose::Life);
  home.CheckDay();
  home.RecordUse();
  // One use out of three leaves "2/3", although the use was recorded through the other object. A
  // limit of 1 is then used up, 0 offers without a count, -1 refuses and -2 gives no answer at
  // all.
  EXPECT_EQ(gameplay.Offer(3), (AdOffer{true, "2/3"}));
  EXPECT_EQ(gameplay.Offer(1), (AdOffer{false}));
  EXPECT_EQ(gameplay.Offer(0), (AdOffer{true}));
  EXPECT_EQ(gameplay.Offer(-1), (AdOffer{false}));
  EXPECT_EQ(gameplay.Offer(-2), std::nullopt);

  // The clock starts at 08:30 local time, so 15 hours lead to 23:30 on the same local day, though
  // the UTC date has already changed. One more hour passes local midnight.
  clock.Advance(15h);
  gameplay.CheckDay();
  EXPECT_EQ(home.UsesToday(), 1);
  clock.Advance(1h);
  // Reading the count never resets it; only the check below notices the new day.
  EXPECT_EQ(home.UsesToday(), 1);
  gameplay.CheckDay();
  EXPECT_EQ(home.UsesToday(), 0);
}

TEST_F(Allowance, ABoosterThatStampsANewDayStartsItsCountAfresh) {
  DailyRewardLimit limit(preferences, clock, PurposeOf(Booster::GetHumanAroundHole));
  limit.RecordUse();
  limit.RecordUse();
  clock.Advance(24h);
  limit.RecordUse();
  EXPECT_EQ(preferences.GetString("LastUseRewardBooster2"), "20270311");
  // No CheckDay has run, so RecordUse itself must see the new day; otherwise the count would be 3.
  EXPECT_EQ(preferences.GetInt("UsesRewardBooster2Today"), 1);
}

}  // namespace
}  // namespace player
