/*
 * Checks the win streak: one point for each win of a joined player, milestones that pay once, and
 * a countdown of two days that costs a milestone whenever it runs out. Points, claims and the time
 * of the last win are kept in the preferences; a launch or `CheckTimeout` compares that time with
 * the clock and takes off what is due. The tests build their own worlds instead of sharing a
 * fixture, so each row of a table starts from an empty store.
 */
#include <climits>

#include "events/rule_fixture.h"
#include "events/win_streak/win_streak_controller.h"
#include "player/stored_values.h"

namespace events {
namespace {

// A short tower with milestones at 5, 10, 20 and 35 points, so that a few wins are enough to pass
// or complete it.
constexpr Milestone kTower[] = {
    {5, false, {.coins = 50, .boosters = {0, 2, 0}, .freePlayMinutes = 15}},
    {10, false, {.coins = 100}},
    {20, false, {.coins = 200}},
    {35, true, {.coins = 350}}};

struct Climb : RuleWorld {
  /// Joined, with so many wins.
  explicit Climb(int wins) {
    Launch().Join();
    Win(wins);
  }
  // Builds a new controller over the same store, as a restart would. References to the one before
  // are no longer valid.
  WinStreakController& Launch() { return streak.emplace(context, kTower); }
  void Win(int levels) {
    for (int i = 0; i < levels; ++i) streak->OnWinLevel();
  }

  std::optional<WinStreakController> streak;
};

TEST(WinStreakTest, NeedsItsLevelAnIslandRunAndJoining) {
  RuleWorld world;
  WinStreakController streak(world.context);
  world.wallet.SetCurrentlevel(30);
  EXPECT_FALSE(streak.IsActiveWinStreakEvent());
  world.preferences.SetInt("FirstWinTreasureIsland", 1);
  EXPECT_TRUE(streak.IsActiveWinStreakEvent());
  world.wallet.SetCurrentlevel(29);
  EXPECT_FALSE(streak.IsActiveWinStreakEvent());

  streak.OnWinLevel();
  EXPECT_EQ(streak.CurrentPoint(), 0);
  // The level is still 29 here: joining and scoring go on although the event does not count as
  // active. The tower used without an argument takes exactly 100 wins.
  streak.Join();
  for (int wins = 0; wins < 100; ++wins) {
    ASSERT_FALSE(streak.EventCompleted());
    streak.OnWinLevel();
  }
  EXPECT_TRUE(streak.EventCompleted());
}

TEST(WinStreakTest, ALossFallsBackToTheLastMilestone) {
  Climb climb(8);
  // Eight points are 3 past the milestone at 5, and 3 of the 5 that lead on to the next at 10 make
  // 0.6.
  EXPECT_EQ(climb.streak->NumberCurrentWinStreak(), 3);
  EXPECT_FLOAT_EQ(climb.streak->ProgressTo(1), 0.6f);
  climb.streak->OnLoseLevel();

  const WinStreakController& streak = climb.Launch();
  EXPECT_EQ(streak.CurrentPoint(), 5);
  EXPECT_EQ(streak.NumberCurrentWinStreak(), 0);
  EXPECT_EQ(streak.HighestMilestoneReached(), 8);
}

TEST(WinStreakTest, EveryTwoDaysAwayCostAMilestone) {
  // 27 wins stand at index 3, on the way to 35. Each full 48 hours takes one index off and sets
  // the points to that milestone's, or to 0 at index 0. After 108 hours two are gone, which leaves
  // 10 points, and 12 hours of the third period have passed, so 36 remain. A clock set back by a
  // day adds that day to the countdown.
  const struct {
    int wins;
    engine::Ticks away;
    int index;
    int point;
    std::string_view countdown;
  } cases[] = {
      {27, 1s, 3, 27, "1d 23h 59m"},     {27, 24h + 1s, 3, 27, "23h 59m 59s"},
      {27, 48h - 1s, 3, 27, "0h 0m 1s"}, {27, 48h, 2, 20, "2d 0h 0m"},
      {27, 108h, 1, 10, "1d 12h 0m"},    {27, 141h + 36min, 1, 10, "2h 24m 0s"},
      {7, 48h, 0, 0, "2d 0h 0m"},        {27, 365 * 24h, 0, 0, "1d 0h 0m"},
      {27, -24h, 3, 27, "3d 0h 0m"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    Climb climb(each.wins);
    climb.clock.Advance(each.away);
    // Launched twice on purpose: the second start must not charge for the same absence again.
    climb.Launch();
    const WinStreakController& streak = climb.Launch();
    EXPECT_EQ(streak.CurrentMilestoneIndex(), each.index);
    EXPECT_EQ(streak.CurrentPoint(), each.point);
    EXPECT_EQ(streak.CountdownText(), each.countdown);
  }
}

TEST(WinStreakTest, TheTwoDaysAreUniversalHoursWhateverTheWallClockDoes) {
  for (const Moment& each : kAwkwardMoments) {
    for (const bool restarts : {false, true}) {
      SCOPED_TRACE(std::string(each.what) + (restarts ? ", after a restart" : ""));
      RuleWorld world;
      world.clock.Set(each.time);
      std::optional<WinStreakController> streak(std::in_place, world.context, kTower);
      streak->Join();
      for (int wins = 0; wins < 12; ++wins) streak->OnWinLevel();
      if (restarts) streak.reset();
      // Where summer time begins, these 48 hours move the wall clock by 49, and where winter time
      // begins, by 47; neither may shift the timeout.
      world.Pass(48h - 1s);
      if (restarts) streak.emplace(world.context, kTower);
      streak->CheckTimeout();
      EXPECT_EQ(streak->CurrentMilestoneIndex(), 2);
      EXPECT_EQ(streak->CountdownText(), "0h 0m 1s");
      world.Pass(1s);
      streak->CheckTimeout();
      EXPECT_EQ(streak->CurrentMilestoneIndex(), 1);
      EXPECT_EQ(streak->CurrentPoint(), 10);
      EXPECT_EQ(streak->CountdownText(), "2d 0h 0m");
    }
  }
}

TEST(WinStreakTest, AMilestonePaysOnceAndTheDotShowsOnlyWhatCanBeClaimed) {
  Climb climb(10);
  EXPECT_FALSE(climb.streak->GiveReward(2));
  EXPECT_TRUE(climb.streak->GiveReward(0));
  EXPECT_FALSE(climb.Launch().GiveReward(0));
  EXPECT_EQ(climb.wallet.Coin(), 50);
  // The milestone gives two, on top of the two that a new wallet holds.
  EXPECT_EQ(climb.wallet.CountBooster(player::Booster::GetHumanAroundHole), 4);
  EXPECT_TRUE(climb.lives.IsFreePlayActive());
  EXPECT_TRUE(climb.streak->CheckAttentionWinStreakEvent());

  // Two periods bring index 2 down to 0 and the points to 0, so the milestone at 10, reached but
  // not claimed, can no longer be claimed.
  climb.clock.Advance(96h);
  EXPECT_FALSE(climb.Launch().CheckAttentionWinStreakEvent());
}

TEST(WinStreakTest, ACompleteEventStandsStillForAWeekThenStartsOver) {
  Climb climb(36);
  climb.streak->GiveReward(0);
  climb.streak->OnLoseLevel();
  climb.clock.Advance(6 * 24h);
  // The points stop at the last milestone, and once it is reached neither a loss nor the two-day
  // timeout takes any away. After six of the seven days the unclaimed prize is still there.
  EXPECT_EQ(climb.Launch().CurrentPoint(), 35);
  EXPECT_EQ(climb.streak->CountdownText(), "1d 0h 0m");
  EXPECT_TRUE(climb.streak->CanClaim(3));

  climb.Pass(24h + 1s);
  const WinStreakController& streak = climb.Launch();
  EXPECT_FALSE(streak.IsJoiningEventWinStreak());
  EXPECT_EQ(streak.CurrentPoint(), 0);
  EXPECT_FALSE(streak.IsClaimed(0));
  // The record survives the new start, unlike the points, the claims and the joining.
  EXPECT_EQ(streak.HighestMilestoneReached(), 35);
}

TEST(WinStreakTest, DamagedValuesAreClamped) {
  Climb climb(0);
  climb.preferences.SetInt("WS_currentMilestoneIndex", INT_MAX);
  climb.preferences.SetInt("WS_currentPoint", INT_MIN);
  climb.preferences.SetString("WS_StageClaimedMilestones", "?");
  climb.preferences.SetString("WS_lastWinTime", "soon");
  EXPECT_EQ(climb.Launch().CurrentMilestoneIndex(), 3);
  EXPECT_EQ(climb.streak->NumberCurrentWinStreak(), 0);
  EXPECT_FALSE(climb.streak->IsClaimed(3));
  // A single win gives 1 point, so the damaged number had been read as 0.
  climb.Win(1);
  EXPECT_EQ(climb.streak->CurrentPoint(), 1);
}

TEST(WinStreakTest, AClaimedListOfAnotherLengthKeepsWhatItHoldsForTheMilestones) {
  Climb climb(10);
  player::SetIntArray(climb.preferences, "WS_StageClaimedMilestones", std::array{1});
  EXPECT_TRUE(climb.Launch().IsClaimed(0));
  EXPECT_FALSE(climb.streak->IsClaimed(3));
  EXPECT_TRUE(climb.streak->GiveReward(1));

  // Six entries for four milestones: the first four are kept, and the next claim writes the list
  // back at the tower's own length.
  player::SetIntArray(climb.preferences, "WS_StageClaimedMilestones", std::array{0, 1, 0, 0, 1, 1});
  EXPECT_TRUE(climb.Launch().GiveReward(0));
  EXPECT_FALSE(climb.streak->GiveReward(1));
  EXPECT_EQ(player::GetIntArray(climb.preferences, "WS_StageClaimedMilestones", 0, 0),
            (std::vector{1, 1, 0, 0}));
}

}  // namespace
}  // namespace events
