/*
 * Turns a score into two channels of samples, and those into the bytes of a WAV file. The notes
 * are first summed into a dry clip; then each channel gets its room and loses its offset, and is
 * folded onto itself if the score loops. A clip that does not loop is cut where it has died away.
 * Scaling comes last, because echoes and folding change the peak, and the encoder relies on
 * samples that stay within full scale.
 */
#include "sound/clip.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "sound/room.h"

namespace sound {
namespace {

/// A note is up to this much softer than written, as a player's would be.
constexpr double kUnevenness = 0.14;
constexpr double kLowestHertz = 28;
/// The share of its peak below which a clip has ended.
constexpr float kInaudible = 0.005f;
constexpr double kFadeSeconds = 0.03;

void MixIn(Clip& clip, const Samples& samples, std::size_t start, double level, double pan) {
  // Equal power wherever the voice stands.
  const double angle = (pan + 1) * kTau / 8;
  // The squares of the two gains add up to the square of `level`. A pan of -1 gives the angle 0
  // and the left ear alone; 0 gives an eighth of a turn and about 0.71 for both.
  const double gains[] = {level * std::cos(angle), level * std::sin(angle)};
  for (std::size_t ear = 0; ear < clip.size(); ++ear) {
    Samples& channel = clip[ear];
    // Only ever grows, filling with silence. Both channels grow alike, so they stay equally long.
    channel.resize(std::max(channel.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
      channel[start + i] += static_cast<float>(gains[ear] * samples[i]);
    }
  }
}

Clip PlayParts(const Score& score) {
  Clip clip;
  // Seeded by default, so the same score gives the same clip each time. Each note draws twice, so
  // an added note changes the touch and the noise of those played after it.
  std::mt19937 random;
  for (const Part& part : score.parts) {
    // Shorter parts repeat to fill a loop: one of 4 steps plays four times in a loop of 16. The
    // parser has made sure that the division is exact and that no part has zero steps.
    const int repeats = score.loop ? score.Steps() / part.steps : 1;
    for (int repeat = 0; repeat < repeats; ++repeat) {
      for (const Note& note : part.notes) {
        const int step = repeat * part.steps + note.step;
        // Odd steps come late: with a swing of 0.5 and steps of 0.1 s, step 3 starts at 0.35 s
        // instead of 0.3 s.
        const double start = (step + step % 2 * score.swing) * score.stepSeconds;
        const double touch = 1 - kUnevenness * static_cast<double>(random()) / std::mt19937::max();
        const Tone tone{note.hertz, note.steps * score.stepSeconds,
                        static_cast<unsigned>(random())};
        MixIn(clip, part.voice(tone), SamplesIn(start), part.level * note.level * touch, part.pan);
      }
    }
  }
  return clip;
}

// Follows the slow drift of the signal with a low-pass filter and subtracts it, which leaves what
// lies above the lowest pitch.
void RemoveOffset(Samples& samples) {
  const double smoothing = Smoothing(kLowestHertz);
  double offset = 0;
  for (float& sample : samples) {
    offset += smoothing * (sample - offset);
    sample -= static_cast<float>(offset);
  }
}

void WrapAround(Samples& samples, std::size_t length) {
  // With a length of 100, sample 250 is added to sample 50. Sources lie at or past `length` and
  // targets before it, so nothing is added twice.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

float PeakOf(const Clip& clip) {
  float peak = 0;
  for (const Samples& channel : clip) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

void EndWhenInaudible(Clip& clip) {
  const float floor = kInaudible * PeakOf(clip);
  std::size_t end = clip[0].size();
  while (end > 0 && std::abs(clip[0][end - 1]) + std::abs(clip[1][end - 1]) < floor) --end;
  // The fade covers the samples just after `end`, which are already faint, and brings the last one
  // to exactly zero.
  const std::size_t fade = SamplesIn(kFadeSeconds);
  for (Samples& channel : clip) {
    channel.resize(end + fade);
    for (std::size_t i = 0; i < fade; ++i)
      channel[end + i] *= 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
  }
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  // The value 44100 in four bytes becomes 44 AC 00 00 in hexadecimal. A negative sample wraps on
  // its way to unsigned, which keeps its two's complement bytes.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

Clip Render(const Score& score) {
  Clip clip = PlayParts(score);
  for (int ear = 0; Samples & channel : clip) {
    // The room writes only within the length it is given, so space for its tail must be there
    // first.
    channel.resize(channel.size() + SamplesIn(kRoomSeconds));
    AddRoom(channel, score.room, ear++);
    RemoveOffset(channel);
    // All of the above is linear, so this is just what endless repeats would sound like.
    if (score.loop) WrapAround(channel, SamplesIn(score.Steps() * score.stepSeconds));
  }
  if (!score.loop) EndWhenInaudible(clip);

  const float gain = static_cast<float>(score.peak) / PeakOf(clip);
  for (Samples& channel : clip) {
    for (float& sample : channel) sample *= gain;
  }
  return clip;
}

std::string EncodeWav(const Clip& clip) {
  constexpr int kSampleBytes = 2;
  constexpr int kChannels = std::tuple_size_v<Clip>;
  constexpr int kFrameBytes = kChannels * kSampleBytes;
  constexpr int kHeaderBytesAfterSize = 36;
  constexpr int kFormatBytes = 16;
  constexpr int kPcm = 1;
  const std::size_t frames = clip[0].size();

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, kHeaderBytesAfterSize + frames * kFrameBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, kFormatBytes, 4);
  AppendLittleEndian(bytes, kPcm, 2);
  AppendLittleEndian(bytes, kChannels, 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
  AppendLittleEndian(bytes, kFrameBytes, 2);
  AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
  bytes += "data";
  AppendLittleEndian(bytes, frames * kFrameBytes, 4);
  for (std::size_t i = 0; i < frames; ++i) {
    for (const Samples& channel : clip) {
      AppendLittleEndian(bytes, std::lround(channel[i] * INT16_MAX), kSampleBytes);
    }
  }
  return bytes;
}

}  // namespace sound
