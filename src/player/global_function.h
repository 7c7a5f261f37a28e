#pragma once

#include <algorithm>
#include <chrono>
#include <span>
#include <string>

#include "engine/core/wall_clock.h"

namespace engine {
class Random;
}

namespace player {

/// Small sums of numbers, durations, the calendar and chance. To shuffle, see `engine::Random`.
struct GlobalFunction {
  template <class Number>
  static constexpr Number ExceedMax(Number current, Number limit) {
    return std::min(current, limit);
  }

  template <class Number>
  static constexpr Number ExceedMin(Number current, Number limit) {
    return std::max(current, limit);
  }

  /// 2d05h, 3d, 01h05m, 10h, 05m03s, 45s; "0s" for no time at all.
  static std::string ToReadableString(engine::Ticks span);
  /// 2d05h, 3d, 01:05, 10:, 05:03, 45; "0s" for no time at all.
  static std::string ToReadableString2(engine::Ticks span);

  /// The same time on the next such weekday: one to seven days after a local or UTC `start`.
  template <class Time>
  static constexpr Time GetNextWeekday(Time start, std::chrono::weekday day) {
    const std::chrono::weekday today(std::chrono::floor<std::chrono::days>(start));
    return start + (day == today ? std::chrono::weeks(1) : day - today);
  }

  /// Index i with the probability weights[i] / sum, of weights that are not negative; 0 for none.
  static int GetRandomWeightedIndex(std::span<const int> weights, engine::Random& random);
};

}  // namespace player
