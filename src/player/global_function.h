#pragma once

#include <algorithm>
#include <chrono>
#include <span>

namespace engine {
class Random;
}

// Small helpers of the calendar and of chance. To shuffle, see `engine::Random`.
namespace player {

template <class Number>
constexpr Number ExceedMax(Number current, Number limit) {
  return std::min(current, limit);
}

template <class Number>
constexpr Number ExceedMin(Number current, Number limit) {
  return std::max(current, limit);
}

/// The same time on the next such weekday: one to seven days after a local or UTC `start`.
template <class Time>
constexpr Time GetNextWeekday(Time start, std::chrono::weekday day) {
  const std::chrono::weekday today(std::chrono::floor<std::chrono::days>(start));
  return start + (day == today ? std::chrono::weeks(1) : day - today);
}

/// Index i with the probability weights[i] / sum, of weights that are not negative; 0 for none.
int GetRandomWeightedIndex(std::span<const int> weights, engine::Random& random);

}  // namespace player
