/*
 * Drives the season pass through the home screen's buttons and checks what ends up in storage. One
 * fixture starts at home with the pass state already stored, the other reaches the pass by winning
 * a level. Expected coins come from the same reward table that the game pays from, so a change in
 * the amounts needs no change in those checks.
 */
#include "app/level_fixture.h"
#include "events/block_pass/reward_track.h"
#include "player/lives_state.h"
#include "support/game_fixture.h"

namespace {

using events::PassTrack;

using SeasonPassJourney = support::GameFixture;
using SeasonPassFedByWins = app::LevelFixture;

constexpr double kMonth = 30 * 24 * 3600;

// Adds up the coins of the first `tiers` rows. Rows count from zero while the buttons count from
// one, so row 0 belongs to PassClaimFree1, and 12 tiers are rows 0 to 11.
int CoinsOfTiers(PassTrack track, int tiers) {
  int coins = 0;
  for (int row = 0; row < tiers; ++row) coins += events::PassReward(track, row).reward.coins;
  return coins;
}

TEST_F(SeasonPassJourney, AChestShowsItsContentsAndPaysThem) {
  StartAtHome(20, {{"CurrentStateBlockPass", 10}, {"FirstOpenBlockPass", 1}});
  Tap("SeasonPass");
  Tap("PassChestFree10");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"150", "X1", "15M"}));
  Tap("PassTooltipClose");
  Tap("PassClaimFree10");
  EXPECT_EQ(Stored("Coin"), 150);
  EXPECT_EQ(Stored("CountBoosterAddQueuePlace"), 2 + 1);
  EXPECT_TRUE(Context().lives.IsFreePlayActive());
}

TEST_F(SeasonPassJourney, AnEndedSeasonPaysEverythingOnceHoweverOftenThePlayerQuits) {
  StartAtHome(20,
              {{"CurrentStateBlockPass", 12}, {"IsBuyGoldenTicket", 1}, {"FirstOpenBlockPass", 1}});
  Skip(kMonth);
  Wait(1.5);
  EXPECT_TRUE(CanPress("SeasonEndClaim"));

  Relaunch();
  Tap("SeasonEndClaim");
  // The ticket is stored as bought, so both tracks are owed. The first claim must pay just a part
  // of this, and the second, after a restart, brings the total to exactly this sum, so nothing is
  // lost or paid twice.
  const int owed = CoinsOfTiers(PassTrack::Free, 12) + CoinsOfTiers(PassTrack::Golden, 12);
  EXPECT_GT(Stored("Coin"), 0);
  EXPECT_LT(Stored("Coin"), owed);

  Relaunch();
  Tap("SeasonEndClaim");
  Tap("PassClose");
  Wait(4);
  EXPECT_EQ(Stored("Coin"), owed);
  Tap("SeasonPass");
  EXPECT_TRUE(Shows("0/1"));
  EXPECT_TRUE(CanPress("PassActivate"));

  Relaunch();
  EXPECT_FALSE(CanPress("SeasonEndClaim"));
}

TEST_F(SeasonPassFedByWins, TheWinThatReachesLevel20CountsAndPaysTheFirstTier) {
  StartAtHome(19, {{"HaveRemoveAds", 1}, {"FirstShowPiggyBank", 1}});
  ASSERT_FALSE(CanPress("SeasonPass"));
  PlayFromHome(/*wins=*/true);
  ASSERT_TRUE(CanPress("SeasonPass"));

  Tap("SeasonPass");
  Tap("PassTutorialClose");
  EXPECT_TRUE(Shows("0/2")) << "tier 1 is reached";
  // Read after the win has paid its own coins, so that the difference below is the tier's reward
  // alone.
  const int coins = Stored("Coin");
  Tap("PassClaimFree1");
  EXPECT_EQ(Stored("Coin"), coins + events::PassReward(PassTrack::Free, 0).reward.coins);
  EXPECT_FALSE(CanPress("PassClaimFree1"));
  Tap("PassGolden1");
  EXPECT_TRUE(CanPress("GoldenTicketBuy")) << "a locked golden reward offers the ticket";
}

}  // namespace
