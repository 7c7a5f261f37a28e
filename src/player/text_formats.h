#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"

// Numbers and durations as the player reads them. Fractions of a second are dropped, and a negative
// duration reads as none.
namespace player {

/// A duration's whole days and the rest of it.
struct DurationParts {
  std::int64_t days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

DurationParts SplitDuration(engine::Ticks span);

/// 05:09, and from an hour up 23:05:09 or 120:00:00.
std::string ClockText(engine::Ticks span);
/// 03:04:05, and from a day up 2d 05:09.
std::string DaysClockText(engine::Ticks span);

/// Numbers, times and icon marks of texts shown to the player.
struct StringFormatUtils {
  /// 9999, 12.3K, 50K, 1.5M, 2B.
  static std::string NumberFormat(std::int64_t number);
  /// 999, 1K (up to 1,099), 1.5K, 1.5M, 2B.
  static std::string DamageNumberFormat(int number);
  /// 01:02:05
  static std::string TimeFormatHMS(std::int64_t seconds);
  /// 5:07
  static std::string TimeFormatMS(std::int64_t seconds);
  /// 1m05s, 1m, 05s; empty for 0.
  static std::string TimeFormatMS2(std::int64_t seconds);
  /// 03:04:05, and from a day up 2d 5h.
  static std::string GetTimeCoolDown(engine::Ticks span);
  /// Turns each mark #name~ into the rich-text tag of the sprite ingame_tut_name, wherever the
  /// mark occurs. The k-th "#" pairs with the k-th "~"; a "#" without its "~", or one whose "~"
  /// comes before it, stays as it is, and so do extra "~".
  static std::string ReplaceStringWithIcon(std::string_view text);
};

}  // namespace player
