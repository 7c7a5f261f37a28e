#pragma once

#include <array>
#include <chrono>

namespace events {

/// When Treasure Island is open, in local time. The defaults are the game's: all day, every day.
struct EventConfig {
  int unlockLevel = 10;
  /// The event opens, and the daily reset falls, this long after midnight.
  std::chrono::hours openHour{0};
  std::chrono::hours duration{24};
  /// By weekday, from Monday.
  std::array<bool, 7> openOn{true, true, true, true, true, true, true};
};

}  // namespace events
