#pragma once

#include <algorithm>

#include "level/level_text.h"
#include "support/drawn_level.h"
#include "support/game_fixture.h"

namespace app {

/// The real application, with one small level in place of every other. It has a hole and one cup of
/// fruit for each colour, and the cups come in the order of the holes.
class LevelFixture : public support::GameFixture {
 protected:
  LevelFixture() { levelJson = level::WriteLevel(Level(), level::JsonLayout::Compact); }

  static level::LevelDataJson Level() {
    return support::DrawnLevel({"AA0011BB",  //
                                "AA0011BB",  //
                                "CC2233DD",  //
                                "CC2233DD",  //
                                "EE4455FF",  //
                                "EE4455FF",  //
                                "GG66....",  //
                                "GG66...."},
                               {"0123456"});
  }

  /// At level 31, in a Treasure Island run at step 5 and on a win streak of 7, as far as asked.
  void StartWithEvents(bool isInRun, bool isOnStreak, const StoredValues& stored = {}) {
    StartAtHome(31, stored);
    events::Events& events = Context().events;
    if (isOnStreak) events.winStreak.Join();
    while (isOnStreak && events.winStreak.NumberCurrentWinStreak() < 7)
      events.winStreak.OnWinLevel();
    Tap("Play");
    if (isInRun) {
      events.treasureIsland.Join();
      Preferences().SetInt("CurrentStepTreasureIsland", 5);
    }
  }

  /// Unlike `TapHoles`, it does not let the board settle.
  void PressHoles(std::initializer_list<int> holes) {
    for (const int hole : holes) {
      Click(PixelOf(Board().PointOfHole(hole).value()));
      Wait(0.1);
    }
  }

  void WaitFor(std::string_view button) {
    ASSERT_TRUE(WaitUntil([&] { return CanPress(button); })) << button;
    Wait(0.2);
  }

  void FillEveryCup() { PressHoles({0, 1, 2, 3, 4, 5, 6}); }
  /// Five colours that no front cup takes, for four queue places.
  void Overflow() { PressHoles({2, 3, 4, 5, 6}); }

  void Win() {
    FillEveryCup();
    WaitFor("WinNext");
  }

  void Lose() {
    Overflow();
    WaitFor("LoseContinue");
  }

  /// With the extra queue place in use, so that the lost panel opens directly.
  void LoseForGood() {
    Board().OnButtonUseBooster(player::Booster::AddQueuePlace);
    Wait(0.5);
    Overflow();
    PressHoles({1});
    WaitFor("LoseHome");
  }

  /// Plays a level from home, and comes back from its win or by giving it up.
  void PlayFromHome(bool wins) {
    Tap("Play");
    CloseAnnouncements();
    if (wins) {
      Win();
      Tap("WinNext");
      if (!Board().HasLevel()) return;  // A reward to claim leads home.
      CloseAnnouncements();
      Tap("Settings");
      Tap("SettingsHome");
    } else {
      Lose();
      Tap("LoseClose");
      if (CanPress("LoseClose")) Tap("LoseClose");  // Sure, when it costs a streak or a run.
      Tap("LoseHome");
    }
  }

  /// Of a feature or a booster that a level brings.
  void CloseAnnouncements() {
    for (const char* close : {"FeatureClose", "IntroduceClose"}) {
      if (CanPress(close)) Tap(close);
    }
  }

  void WatchAd(std::string_view button) {
    Tap(button);
    providers.adNetwork.Finish();
    Wait(0.5);
  }

  long Reported(std::string_view event) const {
    return std::ranges::count(providers.analytics.events, event);
  }
};

}  // namespace app
