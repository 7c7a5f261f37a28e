/*
 * Adds reverberation to one channel. The dry signal feeds several echo lines side by side, whose
 * sum then passes through the smearing filters one after another. The dry samples stay untouched
 * until the wet ones are complete.
 */
#include "sound/room.h"

namespace sound {
namespace {

// Schroeder's reverberator: parallel echoes, then all-pass filters that smear them.
// The lengths, in samples, are primes, so that echoes seldom coincide.
constexpr std::size_t kEchoLengths[] = {1051, 1193, 1327, 1459, 1601, 1741};
constexpr std::size_t kSmearLengths[] = {521, 293, 127};
// Lengthens the second ear's echo lines by about 0.6 ms.
constexpr std::size_t kEarOffset = 26;
constexpr double kSmear = 0.55;
/// Until the echoes have fallen by 60 dB.
constexpr double kDecaySeconds = 1.1;
constexpr double kDampingHertz = 4000;

void AddEchoes(const Samples& dry, std::size_t length, Samples& wet) {
  // Longer lines lose more per pass, so that all decay at the same rate: 1051 samples give about
  // 0.86.
  const double feedback =
      std::pow(0.001, static_cast<double>(length) / (kDecaySeconds * kSampleRate));
  const double damping = Smoothing(kDampingHertz);
  std::vector<double> line(length);
  double damped = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    // Until it is overwritten below, the slot holds what was stored `length` samples ago, or
    // silence during the first pass.
    double& slot = line[i % length];
    damped += damping * (slot - damped);
    slot = dry[i] + feedback * damped;
    wet[i] += static_cast<float>(damped / std::size(kEchoLengths));
  }
}

void Smear(Samples& samples, std::size_t length) {
  std::vector<double> line(length);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double& slot = line[i % length];
    // Saved first, because the output needs both the old content of the slot and the new.
    const double delayed = slot;
    slot = samples[i] + kSmear * delayed;
    samples[i] = static_cast<float>(delayed - kSmear * slot);
  }
}

}  // namespace

void AddRoom(Samples& samples, double level, int ear) {
  Samples wet(samples.size());
  for (const std::size_t length : kEchoLengths) AddEchoes(samples, length + ear * kEarOffset, wet);
  for (const std::size_t length : kSmearLengths) Smear(wet, length);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(level * wet[i]);
}

}  // namespace sound
