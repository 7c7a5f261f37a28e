#pragma once

#include <cstdint>
#include <limits>

namespace engine {

/// The nearest value that an `int` holds. Stored numbers can be anything, so arithmetic on them is
/// done in 64 bits and brought back through here.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  if (value > Limits::max()) return Limits::max();
  return value < Limits::min() ? Limits::min() : static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }

}  // namespace engine
