/*
 * Walks one treasure chain from its first chest to the paid one, lets the chain run out, and
 * checks that the next chain starts locked. Claims go through the buttons, while amounts are
 * compared with the entries of the treasure list, whose index matches the number in the chest's
 * button name. The steps depend on each other: each free chest has to be claimed before the next
 * one can be.
 */
#include "app/level_fixture.h"
#include "events/treasure_chain/chests.h"
#include "ui/theme/reward_row.h"

namespace {

using ChainJourney = app::LevelFixture;

constexpr double kDay = 24 * 3600;

TEST_F(ChainJourney, ChestsAreTakenOneAfterTheOtherAndANewChainLocksThemAgain) {
  StartAtHome(29,
              {{"HaveRemoveAds", 1}, {"FirstShowPiggyBank", 1}, {"FirstShowTreasureEndLess", 1}});
  ASSERT_FALSE(CanPress("TreasureChain"));
  PlayFromHome(/*wins=*/true);
  ASSERT_TRUE(CanPress("TreasureChain"));

  Tap("TreasureChain");
  EXPECT_TRUE(Shows("4d 23:59"));
  EXPECT_FALSE(CanPress("ChestClaim1"));
  const int coins = Stored("Coin");
  Tap("ChestClaim0");
  EXPECT_EQ(Stored("Coin"), coins + events::TreasureList()[0].reward.coins);
  EXPECT_FALSE(CanPress("ChestClaim0"));
  Tap("ChestClaim1");
  EXPECT_TRUE(Context().lives.IsFreePlayActive());
  // The third chest is for sale, so the fourth stays locked until it is bought.
  EXPECT_TRUE(CanPress("BuyTreasure1"));
  EXPECT_FALSE(CanPress("ChestClaim3"));

  // The tooltip of the paid chest lists what its product grants.
  Tap("ChestInfo2");
  for (const ui::RewardItem& item :
       ui::ItemsOf(events::TreasureList()[2].reward, ui::AmountForm::Event)) {
    EXPECT_TRUE(Shows(item.amount)) << item.amount;
  }
  Tap("ChestInfo2");
  // The tooltip needs a moment to go. One amount of its list is then enough to tell that it has
  // gone.
  Wait(0.5);
  EXPECT_FALSE(
      Shows(ui::ItemsOf(events::TreasureList()[2].reward, ui::AmountForm::Event).back().amount));
  Tap("ChainClose");

  // Eight days are well past the countdown of just under five days seen above, so the old chain
  // has ended.
  Skip(8 * kDay);
  Wait(1);
  EXPECT_EQ(Stored("IndexTreasure"), 0);
  Tap("TreasureChain");
  EXPECT_TRUE(CanPress("ChestClaim0"));
  EXPECT_FALSE(CanPress("ChestClaim1")) << "a new chain locks the chests of the last one again";
  EXPECT_FALSE(CanPress("BuyTreasure1"));
  Tap("ChestClaim0");
  // The claim has to survive a restart: chest 1 stays open and chest 0 stays taken.
  Relaunch();
  Tap("TreasureChain");
  EXPECT_TRUE(CanPress("ChestClaim1"));
  EXPECT_FALSE(CanPress("ChestClaim0"));
}

}  // namespace
