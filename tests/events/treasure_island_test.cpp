/*
 * Plays the island event through its daily window, its run of seven steps, and the win or loss
 * that ends it. A run has to be joined before `NextStep` counts; `NextStep(true)` loses it, and
 * `SetEndEvent` closes it, which is when a loss starts to cool down. Progress, result and the last
 * daily reset are kept in the preferences, so `Launch` can replace the controller at any point to
 * play a restart. `last` holds the latest step that the controller announced.
 */
#include <climits>

#include "events/rule_fixture.h"
#include "events/treasure_island/treasure_island_event_controller.h"

namespace events {
namespace {

// Open from 10:00 to 22:00 local time on five days of the week; Saturday 13 March 2027 is a closed
// one.
constexpr EventConfig kWeekdays{
    .openHour = 10h, .duration = 12h, .openOn = {true, true, true, true, true, false, false}};

struct TreasureIslandTest : RuleFixture {
  TreasureIslandTest() { wallet.SetCurrentlevel(10); }

  /// As a new run of the game does.
  TreasureIslandEventController& Launch(EventConfig config = {}) {
    island.emplace(context, config);
    // The signal belongs to the controller just built, so the listener has to be connected again
    // at each launch. A step announced during construction would not be heard.
    listening = island->stepTaken.Connect([this](const IslandStep& step) { last = step; });
    return *island;
  }
  void Win(int levels) {
    for (int i = 0; i < levels; ++i) island->NextStep(false);
  }
  // Takes the time that the wall clock shows and converts it with the clock's own zone, so the
  // cases can be written in local hours on either side of a clock change.
  void SetLocal(std::chrono::year_month_day day, engine::Ticks time) {
    clock.Set(clock.ToUtc(std::chrono::local_days(day) + time));
  }

  std::optional<TreasureIslandEventController> island;
  engine::Connection listening;
  IslandStep last;
};

TEST_F(TreasureIslandTest, OnlyTodaysOpeningCounts) {
  constexpr EventConfig kNights{.openHour = 20h, .duration = 10h};
  // The window includes its last second: at 22:00 it still counts as open, though the countdown
  // has already gone back to 24:00:00. The nights run from 20:00 to 06:00, so at 21:00 nine hours
  // are left. At 2:00 the next day four are left, yet the event is closed, because that day's own
  // opening is still to come.
  const struct {
    EventConfig config;
    std::chrono::year_month_day day;
    engine::Ticks time;
    bool isOpen;
    std::string_view countdown;
  } cases[] = {
      {kWeekdays, 2027y / 3 / 9, 9h + 59min, false, "24:00:00"},
      {kWeekdays, 2027y / 3 / 9, 10h, true, "12:00:00"},
      {kWeekdays, 2027y / 3 / 9, 16h + 47min + 51s, true, "05:12:09"},
      {kWeekdays, 2027y / 3 / 9, 22h, true, "24:00:00"},
      {kWeekdays, 2027y / 3 / 9, 22h + 1s, false, "24:00:00"},
      {kWeekdays, 2027y / 3 / 13, 12h, false, "24:00:00"},
      {kNights, 2027y / 3 / 14, 21h, true, "09:00:00"},
      // The window that was found open runs on in the countdown.
      {kNights, 2027y / 3 / 15, 2h, false, "04:00:00"},
      {{.duration = 27h}, 2027y / 3 / 16, 1h, true, "02:00:00"},
      // The clocks go forward at two: the countdown is one of the wall clock.
      {{}, 2027y / 3 / 28, 1h, true, "23:00:00"},
      {{}, 2027y / 12 / 31, 23h + 59min, true, "00:01:00"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    // The time is set before the launch, so that the controller is built at the row's moment. All
    // rows share one store, and the 2:00 row has to follow the one that found its window open.
    SetLocal(each.day, each.time);
    EXPECT_EQ(Launch(each.config).IsEventAvailableForOpen(), each.isOpen);
    EXPECT_EQ(island->CountdownText(), each.countdown);
  }
}

TEST_F(TreasureIslandTest, TheOpeningHourWipesARunOnceADay) {
  SetLocal(2027y / 3 / 31, 9h + 50min);
  Launch(kWeekdays).Join();
  Win(2);
  EXPECT_EQ(island->CheckUIButtonTreasureIsland(), IslandState::Open) << "outside the window";

  // 10:05 is past the opening, so the run joined at 9:50 is wiped. The win after it finds no
  // joined run and leaves the step at 0.
  clock.Advance(15min);
  island->CheckAndResetDailyEventData();
  Win(1);
  EXPECT_FALSE(island->IsJoiningEvent());
  EXPECT_EQ(island->CurrentStep(), 0);

  // This run was joined after the day's reset, so it stays until 10:00 the next day: a launch at
  // 9:59 still finds step 1, and one at 10:00 finds 0.
  island->Join();
  Win(1);
  EXPECT_EQ(island->CheckUIButtonTreasureIsland(), IslandState::Joined);
  SetLocal(2027y / 4 / 1, 9h + 59min);
  EXPECT_EQ(Launch(kWeekdays).CurrentStep(), 1);
  clock.Advance(1min);
  EXPECT_EQ(Launch(kWeekdays).CurrentStep(), 0);
}

TEST_F(TreasureIslandTest, TheDailyResetFallsAtEachLocalOpeningHour) {
  using std::chrono::local_days;
  // When summer time begins, 1:30 is 0:30 UTC, and an hour later the wall clock shows 3:30, past
  // the opening at 2:00. When winter time begins, 1:30 is 23:30 UTC of the day before, and two
  // hours later it is only 2:30, short of the opening at 3:00.
  const struct {
    const char* what;
    engine::LocalTime joined;
    engine::Ticks later;
    std::chrono::hours openHour;
    bool isWiped;
  } cases[] = {
      {"later the same day", local_days(2027y / 3 / 9) + 10h + 5min, 13h, 10h, false},
      {"the next opening", local_days(2027y / 3 / 9) + 10h + 5min, 24h, 10h, true},
      {"the month's end", local_days(2027y / 3 / 31) + 23h, 1h + 30min, 0h, true},
      {"the year's end", local_days(2027y / 12 / 31) + 23h + 59min, 1min, 0h, true},
      {"the year's end, before the opening", local_days(2027y / 12 / 31) + 23h, 9h, 10h, false},
      // The clocks go from 2:00 to 3:00: an hour of universal time is two of the wall clock.
      {"summer time begins", local_days(2027y / 3 / 28) + 1h + 30min, 1h, 2h, true},
      {"winter time begins", local_days(2027y / 10 / 31) + 1h + 30min, 2h, 3h, false},
      {"a clock set back", local_days(2027y / 6 / 2) + 10h + 5min, -1h, 10h, false},
  };
  for (const auto& each : cases) {
    for (const bool restarts : {false, true}) {
      SCOPED_TRACE(std::string(each.what) + (restarts ? ", after a restart" : ""));
      // The rows are not in order of date, so a reset remembered from one row must not reach the
      // next.
      preferences.DeleteKey("EventLastReset");
      clock.Set(clock.ToUtc(each.joined));
      Launch({.openHour = each.openHour}).Join();
      Win(2);
      if (restarts) island.reset();
      clock.Advance(each.later);
      if (restarts) Launch({.openHour = each.openHour});
      // After a restart this is a second check at the same moment, and it must not change what the
      // launch left.
      island->CheckAndResetDailyEventData();
      EXPECT_EQ(island->CurrentStep(), each.isWiped ? 0 : 2);
      EXPECT_EQ(island->IsJoiningEvent(), !each.isWiped);
    }
  }
}

TEST_F(TreasureIslandTest, EachStepDrawsItsFieldAfreshAndTheLastSharesThePot) {
  // The players left after each step, fewest and most. Each step draws from its own range rather
  // than taking from the number before, so step 5 may leave 15 and step 6 then 29. The last range
  // bounds the prize: 10000 / 14 is 714 and 10000 / 8 is 1250.
  constexpr std::array<std::pair<int, int>, 7> kRanges{
      {{80, 89}, {70, 79}, {50, 59}, {40, 49}, {15, 29}, {20, 29}, {8, 14}}};
  Launch();
  int rises = 0;
  for (int run = 0; run < 40; ++run) {
    const int coins = wallet.Coin();
    // The run before was won but never closed; the reset clears it so that the event can be joined
    // again.
    island->ResetEventData();
    island->Join();
    for (int step = 1, before = 100; step <= 7; ++step) {
      Win(1);
      const auto [fewest, most] = kRanges[step - 1];
      ASSERT_TRUE(last.amountPlayerLeft >= fewest && last.amountPlayerLeft <= most)
          << "step " << step << ": " << last.amountPlayerLeft;
      ASSERT_EQ(last.rewardCoin.has_value(), step == 7);
      if (last.amountPlayerLeft > before) ++rises;
      before = last.amountPlayerLeft;
    }
    ASSERT_EQ(wallet.Coin() - coins, 10000 / last.amountPlayerLeft);
  }
  EXPECT_GT(rises, 0) << "the ranges of the fifth and sixth steps overlap";
}

TEST_F(TreasureIslandTest, AWinOutlivesQuittingAndLastsUntilMidnight) {
  Launch().Join();
  Win(7);
  const int coins = wallet.Coin();

  EXPECT_EQ(Launch().CheckUIButtonTreasureIsland(), IslandState::Won);
  EXPECT_EQ(island->CurrentStep(), 0) << "the start closed the run that the game was closed on";
  EXPECT_EQ(island->AmountPlayerLeft(), 100);
  // The run is closed, so another win neither moves it nor pays a second time.
  Win(1);
  EXPECT_EQ(wallet.Coin(), coins);

  // The fixture starts at 13:00 local time, so eleven hours lead exactly to midnight.
  Pass(11h);
  EXPECT_FALSE(island->HasResult());
  EXPECT_EQ(island->CountdownText(), "00:00:00") << "a whole day, of which the days are not shown";
}

TEST_F(TreasureIslandTest, ALossCoolsDownForHalfAnHourFromTheCloseOfItsRun) {
  Launch().Join();
  Win(6);
  const int left = island->AmountPlayerLeft();
  island->NextStep(true);
  // A lost step draws no new number: the players left stay as the sixth win left them.
  EXPECT_EQ(last.amountPlayerLeft, left);
  EXPECT_EQ(wallet.Coin(), 0);
  EXPECT_EQ(preferences.GetInt("FirstWinTreasureIsland"), 1);
  // The default of 1 tells a stored loss, which is 0, from a key that was never written.
  EXPECT_EQ(preferences.GetInt("ResultLastEvent", 1), 0) << "stored at once";

  // The run's end stays on screen for longer than a cooldown.
  for (int second = 0; second < 1900; ++second) Pass(1s);
  EXPECT_TRUE(island->IsLossAwaitingClose());
  EXPECT_EQ(island->CheckUIButtonTreasureIsland(), IslandState::Open) << "no cooldown yet";

  island->SetEndEvent(/*isWin=*/false);
  EXPECT_EQ(island->CheckUIButtonTreasureIsland(), IslandState::CoolingDown);
  EXPECT_EQ(island->LoseCooldownText(), "30:00");
  // Parts of a second are cut off, not rounded: 29:59.5 reads as 29:59. After 29 minutes and 54
  // seconds more, 5.5 seconds are left and read as 0:05.
  Pass(500ms);
  EXPECT_EQ(Launch().CheckUIButtonTreasureIsland(), IslandState::CoolingDown);
  EXPECT_EQ(island->LoseCooldownText(), "29:59");
  Pass(29min + 54s);
  EXPECT_EQ(island->LoseCooldownText(), "0:05");
  Pass(6s);
  EXPECT_EQ(island->LoseCooldownText(), "Ready!");
  EXPECT_FALSE(island->HasResult());
}

TEST_F(TreasureIslandTest, ALossWhoseEndWasNeverClosedCoolsDownFromTheNextStart) {
  for (const bool isDailyResetDue : {false, true}) {
    SCOPED_TRACE(isDailyResetDue ? "after the daily reset" : "the same day");
    preferences.DeleteKey("EventLastReset");
    SetLocal(2027y / 3 / 10, 12h);
    Launch().Join();
    Win(3);
    island->NextStep(true);
    island.reset();
    // 13 hours lead to 1:00 the next day, past the daily reset, which forgets the loss. Two hours
    // stay within the day; the loss is then closed by the launch, so the full half hour still lies
    // ahead.
    clock.Advance(isDailyResetDue ? 13h : 2h);
    Launch();
    EXPECT_EQ(island->CurrentStep(), 0);
    EXPECT_EQ(island->AmountPlayerLeft(), 100);
    EXPECT_EQ(island->CheckUIButtonTreasureIsland(),
              isDailyResetDue ? IslandState::Open : IslandState::CoolingDown);
    EXPECT_EQ(island->LoseCooldownText(), isDailyResetDue ? "Ready!" : "30:00");
  }
}

TEST_F(TreasureIslandTest, ARunsEndRecordsWhatItsPanelTellsThoughTheDailyResetCameFirst) {
  for (const bool isWin : {true, false}) {
    SCOPED_TRACE(isWin ? "won" : "lost");
    preferences.DeleteKey("EventLastReset");
    SetLocal(2027y / 3 / 10, 23h + 59min);
    Launch().Join();
    Win(isWin ? 7 : 2);
    if (!isWin) island->NextStep(true);
    // Two minutes cross midnight, and the reset clears the stored result while the run's end is
    // still showing. `SetEndEvent` therefore has to record what its argument says and not what the
    // store holds.
    Pass(2min);
    EXPECT_FALSE(island->HasResult());
    island->SetEndEvent(isWin);
    EXPECT_EQ(island->CheckUIButtonTreasureIsland(),
              isWin ? IslandState::Won : IslandState::CoolingDown);
    island->ResetEventData();
  }
}

TEST_F(TreasureIslandTest, AClockSetBackAfterALossCoolsDownForHalfAnHourAtMost) {
  Launch().Join();
  island->NextStep(true);
  island->SetEndEvent(/*isWin=*/false);
  // The stored time of the loss now lies 48 hours ahead. Counted from there the wait would be 48
  // and a half hours; it is cut to 30 minutes, which then run down as usual.
  clock.Advance(-48h);
  EXPECT_EQ(Launch().CheckUIButtonTreasureIsland(), IslandState::CoolingDown);
  EXPECT_EQ(island->LoseCooldownText(), "30:00");
  Pass(30min);
  EXPECT_EQ(island->LoseCooldownText(), "Ready!");
  EXPECT_EQ(island->CheckUIButtonTreasureIsland(), IslandState::Open);
}

TEST_F(TreasureIslandTest, DamagedValuesNeitherLockTheEventNorSwellThePrize) {
  Launch();
  preferences.SetInt("ResultLastEvent", 0);
  preferences.SetString("TreasureIsland_LastLoseTime", "yesterday");
  EXPECT_EQ(Launch().CheckUIButtonTreasureIsland(), IslandState::Open);

  // A stored step without a joined run is worth nothing: joining starts at 0.
  preferences.SetInt("CurrentStepTreasureIsland", 5);
  island->Join();
  EXPECT_EQ(island->CurrentStep(), 0);

  // The oversized step is clamped so that the next win is the seventh, and the prize is shared by
  // the number drawn then, not by the stored -1.
  preferences.SetInt("CurrentStepTreasureIsland", INT_MAX);
  preferences.SetInt("AmountPlayerLeftTreasureIsland", -1);
  Win(1);
  EXPECT_EQ(last.step, 7);
  EXPECT_TRUE(wallet.Coin() >= 714 && wallet.Coin() <= 1250) << wallet.Coin();
  EXPECT_EQ(wallet.Coin(), 10000 / last.amountPlayerLeft);
}

TEST_F(TreasureIslandTest, BelowItsLevelThereIsNoButtonAndNoRun) {
  Launch().Join();
  wallet.SetCurrentlevel(9);
  EXPECT_FALSE(island->CheckEnableButtonTIEvents());
  EXPECT_FALSE(island->IsJoiningEvent());
}

}  // namespace
}  // namespace events
