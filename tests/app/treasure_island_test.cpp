#include <fmt/core.h>

#include "app/level_fixture.h"
#include "events/treasure_island/crowd.h"

namespace {

using testing::Contains;
using testing::ContainsRegex;

/// The field of players as the step board draws it.
struct Field {
  int shown = 0;
  bool hasPlayer = false;
};

const events::Crowd* ShownCrowd(const engine::Node& node) {
  if (!node.IsShown()) return nullptr;
  if (const auto* crowd = node.Find<events::Crowd>()) return crowd;
  for (const auto& child : node.Children()) {
    if (const events::Crowd* crowd = ShownCrowd(*child)) return crowd;
  }
  return nullptr;
}

class IslandJourney : public app::LevelFixture {
 protected:
  /// The crowd that is on screen. Every avatar of it stands in its place in the huddle.
  Field FieldShown() {
    const events::Crowd* crowd = ShownCrowd(GetStage().Root());
    Field field;
    if (!crowd) {
      ADD_FAILURE() << "no crowd is shown";
      return field;
    }
    for (int slot = 0; slot < events::Crowd::kSlots; ++slot) {
      const engine::Node& avatar = crowd->Slot(slot);
      EXPECT_EQ(avatar.Parent(), &crowd->GetNode()) << "slot " << slot;
      if (avatar.IsShown()) ++field.shown;
    }
    field.hasPlayer = crowd->Slot(0).IsShown();
    return field;
  }

  void Join() {
    Tap("TreasureIsland");
    Tap("IslandStart");
    WaitFor("IslandMatchContinue");
    Tap("IslandMatchContinue");
  }

  /// Plays the next step from the board, and comes home as the win or the loss leads.
  void PlayStep(bool wins) {
    Tap("IslandPlay");
    if (wins) {
      Win();
      Tap("WinNext");
    } else {
      Lose();
      Tap("LoseClose");
      Tap("LoseClose");  // Sure.
    }
  }
};

TEST_F(IslandJourney, ARunIsFedByWinsAndEndsWithTheFirstLoss) {
  StartInLevel(9,
               {{"IntroduceBooster1", 1}, {"FirstShowPiggyBank", 1}, {"FirstShowStarterPack", 1}});
  Win();
  Tap("WinNext");
  Tap("Settings");
  Tap("SettingsHome");
  ASSERT_TRUE(CanPress("TreasureIsland"));

  Join();
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"0/7", "100/100"}));
  EXPECT_EQ(FieldShown().shown, events::Crowd::kSlots);

  PlayStep(/*wins=*/true);
  Wait(0.5);
  EXPECT_TRUE(FieldShown().hasPlayer) << "the player stays in the field on a won step";
  Wait(1.5);
  EXPECT_TRUE(Shows("1/7"));
  EXPECT_THAT(Texts(), Contains(ContainsRegex("^8[0-9]/100$")));
  EXPECT_EQ(FieldShown().shown, events::Crowd::kSlots - 1);

  // Quitting while the step is shown loses nothing of it.
  PlayStep(/*wins=*/true);
  Wait(0.5);
  Relaunch();
  Tap("TreasureIsland");
  EXPECT_TRUE(Shows("2/7"));
  EXPECT_THAT(Texts(), Contains(ContainsRegex("^7[0-9]/100$")));
  EXPECT_EQ(FieldShown().shown, events::Crowd::kSlots - 2);

  PlayStep(/*wins=*/false);
  Wait(0.5);
  EXPECT_FALSE(FieldShown().hasPlayer) << "the player falls on a lost step";
  WaitFor("IslandFailContinue");
  EXPECT_TRUE(Shows("2/7"));
  EXPECT_EQ(Stored("ResultLastEvent", 1), 0);
  Tap("IslandFailContinue");
  EXPECT_THAT(Texts(), Contains(ContainsRegex("^29:5[0-9]$")));
  Tap("TreasureIsland");
  Tap("IslandAfterLostClose");

  Skip(30 * 60);
  Wait(1.5);
  Join();
  EXPECT_TRUE(CanPress("IslandPlay")) << "a new run can be played at once";
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"0/7", "100/100"}));
  EXPECT_EQ(FieldShown().shown, events::Crowd::kSlots);
}

TEST_F(IslandJourney, ALostRunCoolsDownFromItsCloseHoweverLongItsEndStaysOpen) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false,
                  {{"FirstShowStarterPack", 1}, {"FirstShowPiggyBank", 1}});
  TapHoles({0});
  Tap("Settings");
  Tap("SettingsHome");
  Tap("QuitConfirm");
  WaitFor("IslandFailContinue");
  EXPECT_EQ(Stored("ResultLastEvent", 1), 0) << "the loss is stored at once";

  Skip(1900);
  Wait(1.5);
  ASSERT_TRUE(CanPress("IslandFailContinue")) << "the run's end is still on screen";
  Tap("IslandFailContinue");
  EXPECT_THAT(Texts(), Contains(ContainsRegex("^(30:00|29:5[0-9])$")));
  Tap("TreasureIsland");
  EXPECT_FALSE(CanPress("IslandStart")) << "a new run waits for the cooldown";
  EXPECT_TRUE(CanPress("IslandAfterLostClose"));
  Tap("IslandAfterLostClose");

  Skip(29 * 60);
  Wait(1.5);
  Tap("TreasureIsland");
  EXPECT_TRUE(CanPress("IslandAfterLostClose")) << "half an hour from the close, not before";
  Tap("IslandAfterLostClose");
  Skip(60);
  Wait(1.5);
  Tap("TreasureIsland");
  EXPECT_TRUE(CanPress("IslandStart"));
}

TEST_F(IslandJourney, AGameClosedOnTheEndOfALostRunCoolsDownFromItsNextStart) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false,
                  {{"FirstShowStarterPack", 1}, {"FirstShowPiggyBank", 1}});
  Lose();
  Tap("LoseClose");
  Tap("LoseClose");  // Sure.
  WaitFor("IslandFailContinue");
  Relaunch(/*secondsAway=*/3600);
  EXPECT_THAT(Texts(), Contains(ContainsRegex("^(30:00|29:5[0-9])$")));
  Tap("TreasureIsland");
  EXPECT_TRUE(CanPress("IslandAfterLostClose"));
}

TEST_F(IslandJourney, TheOffersOfTheWayHomeWaitForTheIslandsScreens) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false, {{"FirstShowSupplyPack", 1}});
  Win();
  Tap("WinNext");
  Wait(2);
  EXPECT_TRUE(CanPress("IslandPlay")) << "the step has been played in sight";
  EXPECT_FALSE(Shows("Starter Bundle"));
  Tap("IslandClose");
  Wait(0.5);
  EXPECT_TRUE(CanPress("StarterClose")) << "the offer comes once the board has closed";
  Tap("StarterClose");

  Tap("TreasureIsland");
  Tap("IslandPlay");
  CloseAnnouncements();
  Lose();
  Tap("LoseClose");
  Tap("LoseClose");  // Sure.
  WaitFor("IslandFailContinue");
  EXPECT_FALSE(Shows("Piggy Bank"));
  Tap("IslandFailContinue");
  Wait(0.5);
  EXPECT_TRUE(CanPress("PiggyClose")) << "the next offer comes once the run's end is read";
}

TEST_F(IslandJourney, TheSeventhWinSharesThePotAndOpensTheWinStreak) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false,
                  {{"FirstShowStarterPack", 1}, {"FirstShowPiggyBank", 1}});
  Preferences().SetInt("CurrentStepTreasureIsland", 6);
  Preferences().SetInt("AmountPlayerLeftTreasureIsland", 20);
  ASSERT_FALSE(Context().events.winStreak.IsActiveWinStreakEvent());
  const int coins = Stored("Coin");
  Win();
  Tap("WinNext");

  WaitFor("IslandRewardContinue");
  const int left = Stored("AmountPlayerLeftTreasureIsland");
  ASSERT_TRUE(left >= 8 && left <= 14) << left;
  EXPECT_EQ(Stored("Coin"), coins + 40 + 10000 / left);
  EXPECT_TRUE(Shows(fmt::format("You are sharing the reward with {} other winners", left - 1)));
  EXPECT_TRUE(Shows(std::to_string(10000 / left)));
  EXPECT_FALSE(CanPress("IslandClose")) << "the panel is the way out";
  Tap("IslandRewardContinue");

  EXPECT_TRUE(CanPress("WinStreak"));
  Tap("TreasureIsland");
  EXPECT_TRUE(CanPress("IslandAfterWinClose"));
  EXPECT_EQ(Stored("Coin"), coins + 40 + 10000 / left);
}

TEST_F(IslandJourney, TheSeasonsEndWaitsUntilTheRunsEndHasBeenRead) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false,
                  {{"FirstShowStarterPack", 1},
                   {"FirstShowPiggyBank", 1},
                   {"CurrentStateBlockPass", 3},
                   {"FirstOpenBlockPass", 1}});
  Lose();
  Tap("LoseClose");
  Tap("LoseClose");  // Sure.
  WaitFor("IslandFailContinue");
  // The season ends while the run's end is on screen.
  Preferences().SetString("BlockPassLastReset", "2027-02-27 10:00:00");
  Wait(2);
  EXPECT_FALSE(Shows("Season Over"));
  Tap("IslandFailContinue");
  WaitFor("SeasonEndClaim");
  EXPECT_TRUE(Shows("Season Over"));
  EXPECT_FALSE(Shows("Overboard!"));
}

}  // namespace
