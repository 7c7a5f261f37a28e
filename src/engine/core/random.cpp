#include "engine/core/random.h"

namespace engine {

// SplitMix64: every seed, 0 included, starts a full-period sequence.
std::uint64_t Random::Next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The span is below 2^32, so the remainder's bias is below 2^-32.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// 24 bits are all that a float holds without rounding up to 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

}  // namespace engine
