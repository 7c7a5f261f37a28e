#include "sound/voices.h"

#include <algorithm>
#include <complex>
#include <initializer_list>
#include <random>

namespace sound {
namespace {

/// After this many decay times, a sound has fallen by 60 dB.
constexpr double kRingOut = 7;
/// Partials above this would only add glare.
constexpr double kHighestPartial = 9000;

/// Goes smoothly from 0 to 1 as `progress` does.
double Ramp(double progress) {
  if (progress >= 1) return 1;
  return 0.5 - 0.5 * std::cos(kTau / 2 * std::max(progress, 0.0));
}

/// Samples `wave`, a function of the time, and fades the result in and out.
template <typename Wave>
Samples Play(double seconds, double attack, double release, Wave wave) {
  Samples samples(SamplesIn(seconds));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    samples[i] = static_cast<float>(wave(t) * Ramp(t / attack) * Ramp((seconds - t) / release));
  }
  return samples;
}

/// A sine whose pitch may change with every sample.
class Oscillator {
 public:
  double Next(double hertz) { return std::sin(phase_ += kTau * hertz / kSampleRate); }

 private:
  double phase_ = 0;
};

/// Noise around a pitch that may change with every sample (a state-variable filter).
class NoiseBand {
 public:
  NoiseBand(unsigned seed, double width) : random_(seed), width_(width) {}

  double Next(double hertz) {
    const double white = 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1;
    const double step = kTau * std::min(hertz, kHighestCentre) / kSampleRate;
    // A second pole takes away the hiss that the band's upper skirt lets through.
    soft_ += std::min(step, 1.0) * (white - soft_);
    low_ += step * band_;
    band_ += step * (soft_ - low_ - width_ * band_);
    // A lower or narrower band lets less through; this keeps all about equally loud.
    return band_ * std::sqrt(width_ / step);
  }

 private:
  /// The filter is stable up to here.
  static constexpr double kHighestCentre = 6000;

  std::mt19937 random_;
  double width_;
  double soft_ = 0;
  double low_ = 0;
  double band_ = 0;
};

/// One way in which a struck thing vibrates.
struct Mode {
  /// Of the note's pitch.
  double ratio;
  double level;
  /// Seconds in which it falls to 1/e.
  double decay;
};

Samples Ring(double hertz, std::initializer_list<Mode> modes, double seconds, double attack,
             double release) {
  struct Phasor {
    std::complex<double> value;
    std::complex<double> turn;
  };
  std::vector<Phasor> phasors;
  for (const Mode& mode : modes) {
    if (hertz * mode.ratio > kHighestPartial) continue;
    phasors.push_back({mode.level, std::polar(std::exp(-1 / (mode.decay * kSampleRate)),
                                              kTau * hertz * mode.ratio / kSampleRate)});
  }
  return Play(seconds, attack, release, [&](double) {
    double sum = 0;
    for (Phasor& phasor : phasors) sum += (phasor.value *= phasor.turn).imag();
    return sum;
  });
}

/// Rings until the first mode, which is the longest, has died away.
Samples Strike(double hertz, std::initializer_list<Mode> modes) {
  const double decay = modes.begin()->decay;
  return Ring(hertz, modes, kRingOut * decay, 0.002, decay);
}

/// Rings while the note is held, and is then damped.
Samples Hold(const Tone& tone, std::initializer_list<Mode> modes, double attack, double release) {
  return Ring(tone.hertz, modes, tone.seconds + release, attack, release);
}

/// A sine that slides from `start` times its pitch to the pitch as it dies away.
Samples Slide(double hertz, double start, double slide, double decay) {
  Oscillator sine;
  return Play(kRingOut * decay, 0.003, decay, [&](double t) {
    return sine.Next(hertz * (1 + (start - 1) * std::exp(-t / slide))) * std::exp(-t / decay);
  });
}

Samples Marimba(const Tone& tone) {
  // Low bars ring longer. The overtones are those that a marimba's bars are carved to.
  const double decay = 0.24 * std::sqrt(440 / tone.hertz);
  return Strike(tone.hertz, {{1, 0.85, decay}, {4, 0.2, decay / 5}, {9.9, 0.04, decay / 14}});
}

Samples Kalimba(const Tone& tone) {
  return Strike(tone.hertz, {{1, 0.85, 0.42}, {2, 0.12, 0.2}, {3, 0.05, 0.1}, {6.3, 0.07, 0.02}});
}

Samples Bell(const Tone& tone) {
  return Strike(tone.hertz, {{1, 0.7, 0.22}, {1.003, 0.15, 0.2}, {2, 0.14, 0.12}, {3, 0.06, 0.06}});
}

Samples Coin(const Tone& tone) {
  return Strike(tone.hertz, {{1, 0.8, 0.05}, {2.76, 0.16, 0.025}, {5.4, 0.04, 0.01}});
}

Samples Block(const Tone& tone) {
  return Strike(tone.hertz, {{1, 0.9, 0.022}, {2.3, 0.3, 0.01}, {3.9, 0.12, 0.005}});
}

Samples Pluck(const Tone& tone) {
  return Hold(tone,
              {{1, 0.55, 0.4},
               {2, 0.3, 0.22},
               {3, 0.17, 0.13},
               {4, 0.08, 0.08},
               {5, 0.04, 0.05},
               {6, 0.03, 0.03}},
              0.004, 0.12);
}

Samples Bass(const Tone& tone) {
  // The overtones carry the line on a phone's speaker, which has no bass.
  return Hold(tone, {{1, 0.7, 0.6}, {2, 0.36, 0.35}, {3, 0.15, 0.2}, {4, 0.06, 0.1}}, 0.008, 0.08);
}

Samples Pad(const Tone& tone) {
  // Pairs that are slightly apart beat slowly against each other.
  return Hold(tone, {{1, 0.55, 6}, {1.003, 0.22, 6}, {1.998, 0.12, 4}, {3.002, 0.04, 3}}, 0.4, 0.6);
}

Samples Bubble(const Tone& tone) { return Slide(tone.hertz, 0.55, 0.014, 0.03); }
Samples Hop(const Tone& tone) { return Slide(tone.hertz, 0.45, 0.035, 0.05); }
Samples Drum(const Tone& tone) { return Slide(tone.hertz, 2.2, 0.018, 0.06); }

Samples Shaker(const Tone& tone) {
  NoiseBand noise(tone.seed, 0.7);
  return Play(0.14, 0.012, 0.03,
              [&](double t) { return noise.Next(tone.hertz) * std::exp(-t / 0.028); });
}

/// Air that rises by two octaves to the note's pitch.
Samples Whoosh(const Tone& tone) {
  NoiseBand noise(tone.seed, 0.45);
  return Play(tone.seconds, tone.seconds * 0.45, tone.seconds * 0.55, [&](double t) {
    return noise.Next(tone.hertz * std::exp2(2 * (t / tone.seconds - 1)));
  });
}

/// A burst of noise that sinks to the note's pitch.
Samples Rumble(const Tone& tone) {
  NoiseBand noise(tone.seed, 1.1);
  return Play(tone.seconds, 0.004, tone.seconds / 3, [&](double t) {
    const double progress = t / tone.seconds;
    return noise.Next(tone.hertz * (1 + 9 * std::exp(-9 * progress))) * std::exp(-4.5 * progress);
  });
}

/// A purring motor. A note's end fades into the start of the same note played after it.
Samples Motor(const Tone& tone) {
  constexpr double kOverlap = 0.2;
  // Every cycle fits the note a whole number of times, so that the two meet in phase.
  const auto fitted = [&](double hertz) { return std::round(hertz * tone.seconds) / tone.seconds; };
  const double pitch = fitted(tone.hertz);
  const double wobble = fitted(2);
  const double flutter = fitted(22);
  NoiseBand noise(tone.seed, 0.9);
  return Play(tone.seconds + kOverlap, kOverlap, kOverlap, [&](double t) {
    const double phase = kTau * pitch * t + 0.9 * std::sin(kTau * wobble * t);
    double hum = 0;
    for (int harmonic = 1; harmonic <= 6; ++harmonic) hum += std::sin(harmonic * phase) / harmonic;
    return (0.4 * hum + 0.3 * noise.Next(6 * pitch)) * (1 + 0.25 * std::sin(kTau * flutter * t));
  });
}

struct NamedVoice {
  std::string_view name;
  Voice voice;
};

constexpr NamedVoice kVoices[] = {
    {"marimba", Marimba}, {"kalimba", Kalimba}, {"bell", Bell},   {"coin", Coin},
    {"block", Block},     {"pluck", Pluck},     {"bass", Bass},   {"pad", Pad},
    {"bubble", Bubble},   {"hop", Hop},         {"drum", Drum},   {"shaker", Shaker},
    {"whoosh", Whoosh},   {"rumble", Rumble},   {"motor", Motor},
};

}  // namespace

Voice FindVoice(std::string_view name) {
  const auto found = std::ranges::find(kVoices, name, &NamedVoice::name);
  return found == std::end(kVoices) ? nullptr : found->voice;
}

}  // namespace sound
