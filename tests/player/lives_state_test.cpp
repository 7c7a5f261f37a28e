/*
 * Checks how lives return, one for each 30 minutes up to five, and how unlimited play suspends
 * this. Tests store a count and a time stamp, open a LivesState on them and move a manual clock.
 * Run ticks once for each second that passes, whereas advancing the clock without ticks stands for
 * time asleep.
 */
#include "player/lives_state.h"

#include <climits>

#include "player/player_fixture.h"

namespace player {
namespace {

struct Lives : PlayerFixture {
  LivesState Open(int count, std::chrono::seconds stampAge) {
    preferences.SetInt("CurrentLife", count);
    dates.Set("LastLifeTime", DateForm::Culture, clock.UtcNow() - stampAge);
    return {preferences, clock};
  }

  void Run(LivesState& lives, std::chrono::seconds span) {
    for (auto passed = 0s; passed < span; ++passed) {
      clock.Advance(1s);
      lives.Tick();
    }
  }
};

TEST_F(Lives, ComeBackByTheClock) {
  // With 2 lives and a stamp 70 minutes old, two lives are added and the wait starts again at
  // 30:00, without the 10 minutes left over. With 29 minutes, the life comes after 60 seconds and
  // the 61st shows 29:59. A stamp in the future or 500 years back starts a full wait, a negative
  // count reads as 0, and 7 lives are not cut to 5.
  const struct {
    int stored;
    std::chrono::seconds stampAge;
    std::chrono::seconds running;
    int count;
    const char* countdown;
  } cases[] = {
      {4, 10min, 0s, 4, "20:00"},   {4, 10min, 1199s, 4, "00:01"},
      {4, 10min, 20min, 5, "MAX"},  {2, 70min, 0s, 4, "30:00"},
      {3, 95min, 0s, 5, "MAX"},     {0, 29min, 61s, 1, "29:59"},
      {7, 5h, 1s, 7, "MAX"},        {INT_MIN, 1min, 0s, 0, "29:00"},
      {1, -48h, 30min, 2, "30:00"}, {1, 24h * 365 * 500, 1s, 1, "29:59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " lives, " << c.stampAge.count() << " s old");
    LivesState lives = Open(c.stored, c.stampAge);
    Run(lives, c.running);
    EXPECT_EQ(lives.LifesCount(), c.count);
    EXPECT_EQ(lives.CountdownText(), c.countdown);
  }
}

TEST_F(Lives, TimeAsleepCountsInFull) {
  LivesState lives = Open(1, 0s);
  int changes = 0;
  const auto connection = lives.changed.Connect([&] { ++changes; });
  // 95 minutes hold three full waits, so 1 life becomes 4 with a single change signal, not three.
  clock.Advance(95min);
  Run(lives, 3s);
  EXPECT_EQ(lives.LifesCount(), 4);
  EXPECT_EQ(changes, 1);
}

TEST_F(Lives, OnlyTheLifeThatLeavesAFullAccountRestartsTheWait) {
  LivesState lives = Open(5, 3h);
  // Leaving the full account starts a wait of 30:00, whatever the old stamp says. The second life
  // is used a minute later and leaves 29:00 running.
  lives.UseLife();
  Run(lives, 1min);
  lives.UseLife();
  EXPECT_EQ(lives.LifesCount(), 3);
  EXPECT_EQ(lives.CountdownText(), "29:00");
  lives.AddLife(INT_MAX);
  EXPECT_EQ(lives.LifesCount(), 5);
}

TEST_F(Lives, TheGoldenTicketMakesEightOfAnUntouchedFive) {
  LivesState lives(preferences, clock);
  // The ticket is stored after the LivesState was built, so Add3Life must look it up when it is
  // called.
  preferences.SetInt("IsBuyGoldenTicket", 1);
  lives.Add3Life();
  EXPECT_EQ(lives.LifesCount(), 8);
  EXPECT_EQ(lives.CountdownText(), "MAX");
}

TEST_F(Lives, UnlimitedPlayAddsUpAndSuspendsSpendingAndRegeneration) {
  LivesState lives = Open(1, 0s);
  lives.ActivateFreePlay(30);
  Run(lives, 20min);
  lives.ActivateFreePlay(60);
  lives.UseLife();
  // 30 minutes less the 20 played plus 60 more make 70. A second LivesState shows the same, so the
  // end of unlimited play is in the preferences.
  EXPECT_EQ(LivesState(preferences, clock).CountdownText(), "01:10:00");

  Run(lives, 70min - 2s);
  EXPECT_EQ(lives.CountdownText(), "00:02");
  EXPECT_EQ(lives.LifesCount(), 1);
  Run(lives, 1s);
  EXPECT_FALSE(lives.IsFreePlayActive());
  Run(lives, 2s);
  // Ninety minutes have passed since the stamp, yet one life is added and not three, because the
  // wait stood still during unlimited play.
  EXPECT_EQ(lives.LifesCount(), 2);
}

}  // namespace
}  // namespace player
