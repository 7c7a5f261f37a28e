/*
 * Checks the numbers and names that designers edit against limits worked out from what a won level
 * pays and a continue costs. Rewards may not be empty, free tracks must pay less than the wins
 * they take, and prices, pictures and names must match what other tables and folders hold. No game
 * is played here: the tests read constant tables, so a failure points to a changed value or a
 * changed limit.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <numeric>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "events/block_pass/reward_track.h"
#include "events/profile/name_pool.h"
#include "events/treasure_chain/chests.h"
#include "events/treasure_island/event_config.h"
#include "events/treasure_island/treasure_island_event_controller.h"
#include "events/win_streak/milestones.h"
#include "player/constants.h"
#include "player/user_controller.h"
#include "services/store/products.h"
#include "support/source_file.h"

// The events' tables against the game's economy: a won level pays 40 coins, a continue costs 900.
namespace events {
namespace {

constexpr int kCoinsPerWin = player::CONSTANT::DefaultCoinWinGame;
constexpr int kContinuePrice = 900;
/// A level of the hardest kind is worth this many points of the season pass.
constexpr int kMostPointsPerWin = 3;

// A reward counts as empty when it equals a value-initialised one, so a booster alone is enough to
// pass.
bool IsEmpty(const player::Reward& reward) { return reward == player::Reward{}; }

int CoinsOf(PassTrack track) {
  int coins = 0;
  for (int row = 0; row < kPassTiers; ++row) coins += PassReward(track, row).reward.coins;
  return coins;
}

TEST(DesignerData, TheSeasonPassPaysAtEveryTierLessThanItsWinsAndMoreWithTheTicket) {
  for (const PassTrack track : kPassTracks) {
    for (int row = 0; row < kPassTiers; ++row) {
      EXPECT_FALSE(IsEmpty(PassReward(track, row).reward)) << row;
    }
  }
  // Rows run from 0 to kPassTiers - 1, and the first row past the end throws.
  EXPECT_THROW(PassReward(PassTrack::Free, kPassTiers), std::out_of_range);

  // 1 + 2 + ... + 29 points, at the fastest pace.
  const int fewestWins = kPassTiers * (kPassTiers + 1) / 2 / kMostPointsPerWin;
  // 29 * 30 / 2 = 435 points at 3 a win take 145 wins, so at 40 coins each the free track must
  // stay below 5800.
  EXPECT_LT(CoinsOf(PassTrack::Free), fewestWins * kCoinsPerWin);
  EXPECT_GT(CoinsOf(PassTrack::Golden), 2 * CoinsOf(PassTrack::Free));
  for (int row = 0; row < kPassTiers; ++row) {
    EXPECT_LE(PassReward(PassTrack::Free, row).reward.coins, kContinuePrice) << row;
  }
}

TEST(DesignerData, TwelveMilestonesClimbToAHundredAndPayLessThanTheirWins) {
  const std::span<const Milestone> milestones = ListMilestones();
  // Has to stop the test on failure, as back() on an empty span is undefined.
  ASSERT_EQ(milestones.size(), 12u);
  EXPECT_EQ(milestones.back().TargetLevel, 100);
  int coins = 0;
  for (std::size_t i = 0; i < milestones.size(); ++i) {
    if (i > 0) {
      EXPECT_GT(milestones[i].TargetLevel, milestones[i - 1].TargetLevel) << i;
    }
    EXPECT_FALSE(IsEmpty(milestones[i].reward)) << i;
    coins += milestones[i].reward.coins;
  }
  // The last target is 100 levels, so the sum must stay below 4000 coins.
  EXPECT_LT(coins, milestones.back().TargetLevel * kCoinsPerWin);
}

TEST(DesignerData, TheChainSellsItsChestsAt2And6And11AndTellsWhatTheyGrant) {
  const std::span<const Chest> chests = TreasureList();
  // The lower bound also guards the lookups by index further down, which go up to 11.
  ASSERT_GE(chests.size(), 18u);
  ASSERT_LE(chests.size(), 22u);
  const std::pair<std::size_t, std::string_view> paid[] = {{2, services::ProductTreasure1},
                                                           {6, services::ProductTreasure2},
                                                           {11, services::ProductTreasure3}};
  int freeCoins = 0;
  for (std::size_t id = 0; id < chests.size(); ++id) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(IsEmpty(chests[id].reward));
    // Looks the index up among the sold chests. One that is not listed must be free, and its coins
    // enter the sum.
    const auto sold = std::ranges::find(paid, id, &std::pair<std::size_t, std::string_view>::first);
    if (sold == std::end(paid)) {
      EXPECT_FALSE(chests[id].IsPaid());
      freeCoins += chests[id].reward.coins;
      continue;
    }
    EXPECT_EQ(chests[id].productId, sold->second);
    // The chest shows a reward and the store grants one, and the two are kept in separate tables.
    // A change to either must be made in both.
    EXPECT_EQ(chests[id].reward, services::ProductOf(sold->second).grant);
  }
  // Five days of the chain give less than five days of a player who wins twenty levels a day.
  EXPECT_LT(freeCoins, 5 * 20 * kCoinsPerWin);
  EXPECT_LT(chests[2].reward.coins, chests[6].reward.coins);
  EXPECT_LT(chests[6].reward.coins, chests[11].reward.coins);
}

TEST(DesignerData, TreasureIslandOpensEveryDayAndItsShareIsWorthAboutAContinue) {
  const EventConfig config;
  EXPECT_EQ(config.unlockLevel, 10);
  EXPECT_TRUE(std::ranges::all_of(config.openOn, std::identity{}));
  // The event closes exactly at the end of the day, so a later opening hour needs a shorter
  // duration.
  EXPECT_EQ(config.openHour + config.duration, std::chrono::hours(24));
  // Shared with 8 to 14 players left.
  const int smallest = TreasureIslandEventController::kPot / 14;
  const int largest = TreasureIslandEventController::kPot / 8;
  EXPECT_GT(smallest, TreasureIslandEventController::kSteps * kCoinsPerWin);
  // Together with the last check this holds the pot between 7208 and 12599: 7208 / 8 = 901 and
  // 12599 / 14 = 899 in whole numbers.
  EXPECT_LT(smallest, kContinuePrice);
  EXPECT_GT(largest, kContinuePrice);
}

TEST(DesignerData, EveryAvatarAndFrameHasItsPicture) {
  EXPECT_GE(player::kAvatarCount, 9);
  EXPECT_GE(player::kFrameCount, 9);
  for (const auto& [kind, count] :
       {std::pair{"avatar", player::kAvatarCount}, std::pair{"frame", player::kFrameCount}}) {
    // Ids start at 0 without gaps, so raising a count calls for a new picture under the next
    // number.
    for (int id = 0; id < count; ++id) {
      const std::filesystem::path picture =
          support::SourceFile(fmt::format("assets/art/profile/{}_{}.svg", kind, id));
      EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
    }
  }
}

TEST(DesignerData, The641NamesAreNames) {
  const std::span<const std::string_view> names = NamePool();
  ASSERT_EQ(names.size(), 641u);
  for (const std::string_view name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(name.size() >= 2 && name.size() <= 16);
    // The cast matters because a negative char is outside what isupper and isalpha accept.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name.front())));
    EXPECT_TRUE(std::ranges::all_of(name, [](char c) {
      return std::isalpha(static_cast<unsigned char>(c)) ||
             std::string_view(" '-/.").find(c) != std::string_view::npos;
    }));
  }
}

}  // namespace
}  // namespace events
