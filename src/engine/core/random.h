#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seeded random source. Unlike the standard distributions, it gives the same numbers with every
/// compiler and library, so that a run, or the whole level pack, can be repeated from its seed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();

  /// An integer of [min, max); `min` when that range is empty.
  int Range(int min, int max);
  /// A number of [min, max).
  float Range(float min, float max);
  /// A number of [0, 1).
  float Value();
  bool Chance(float probability) { return Value() < probability; }

  /// One element of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      std::swap(list[last], list[Range(0, last + 1)]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace engine
