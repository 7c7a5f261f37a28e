/*
 * Books every play as a lost one at its start and lets a win clear that again, so leaving a level
 * needs no call.
 */
#include "board/rules/play_counters.h"

#include "engine/device/preferences.h"
#include "player/constants.h"

namespace board {

using namespace player::CONSTANT;

void CountPlay(engine::Preferences& preferences) {
  preferences.AddInt(CountFailLevel, 1);
  // This count runs only while the stored flag is 1.
  if (preferences.GetInt(BoughtStarterpack) == 1) {
    preferences.AddInt(CountFailLevelForPackageSale, 1);
  }
  preferences.AddInt(LogLoseStreak, 1);
}

void CountWin(engine::Preferences& preferences) {
  ResetFailCounts(preferences);
  preferences.AddInt(LogWinStreak, 1);
  preferences.SetInt(LogLoseStreak, 0);
}

void ResetFailCounts(engine::Preferences& preferences) {
  preferences.SetInt(CountFailLevel, 0);
  preferences.SetInt(CountFailLevelForPackageSale, 0);
}

}  // namespace board
