#pragma once

namespace engine {
class Preferences;
}

// The stored counts of plays and wins, by which offers are timed.
namespace board {

/// Analytics hears of the plays and wins of no later level.
inline constexpr int kLastReportedLevel = 399;

/// A play counts as a fail until it is won.
void CountPlay(engine::Preferences& preferences);
void CountWin(engine::Preferences& preferences);
void ResetFailCounts(engine::Preferences& preferences);

}  // namespace board
