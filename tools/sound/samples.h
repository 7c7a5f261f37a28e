#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTau = 2 * std::numbers::pi;

/// One channel; full scale is from -1 to 1.
using Samples = std::vector<float>;

inline std::size_t SamplesIn(double seconds) { return std::lround(seconds * kSampleRate); }

/// The share of the way to its input that a one-pole low-pass filter goes with each sample.
inline double Smoothing(double cutoffHertz) {
  return 1 - std::exp(-kTau * cutoffHertz / kSampleRate);
}

}  // namespace sound
