// Checks the files that the build made, read as the game reads them.
#include <algorithm>
#include <cmath>
#include <numeric>

#include <SDL.h>
#include <gtest/gtest.h>

#include "sound/clip.h"

namespace sound {
namespace {

const std::vector<std::string> kMusic = {"homeMusic", "gameplayMusic"};
// The blender sound is in neither list: it loops like the music but is not held to the music's
// length.
const std::vector<std::string> kEffects = {
    "defaultButtonSound", "defaultPopupSound", "sfx_ClickHole",     "sfx_HoleDisappear",
    "sfx_PourWater",      "sfx_HumanJump",     "sfx_ArrangeLineUp", "sfx_CupMove",
    "sfx_PutCupDown",     "sfx_Win",           "sfx_Lose",          "BuyGoldSound",
    "sfx_Ting",           "soundCollect",      "sfx_bombExploded"};

// Splits a stereo file into its two channels. A file that cannot be read throws and ends the test,
// while a wrong format is reported and loading goes on.
Clip Load(const std::string& name) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV((SOUND_DIR + name + ".wav").c_str(), &format, &bytes, &size)) {
    throw std::runtime_error(SDL_GetError());
  }
  EXPECT_EQ(format.freq, kSampleRate);
  EXPECT_EQ(format.format, AUDIO_S16LSB);
  EXPECT_EQ(format.channels, 2);
  Clip clip;
  const auto* samples = reinterpret_cast<const Sint16*>(bytes);
  // Left and right samples alternate, so even ones go to channel 0 and odd ones to channel 1. A
  // sample of -32768 becomes -1, and 16384 becomes 0.5.
  for (Uint32 i = 0; i < size / sizeof(Sint16); ++i)
    clip[i % 2].push_back(static_cast<float>(samples[i]) / 32768.0f);
  SDL_FreeWAV(bytes);
  return clip;
}

// The lower bound on the peak catches a silent file, and the mean near 0 catches a wave shifted
// off its centre line. The samples must not be empty.
void ExpectClean(const Samples& samples, float highestPeak) {
  const auto [low, high] = std::ranges::minmax(samples);
  EXPECT_GT(std::max(-low, high), 0.1f);
  EXPECT_LT(std::max(-low, high), highestPeak);
  EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.001);
}

/// A click is a sudden bend in the wave: the seam may bend it no more than the samples around do.
void ExpectSeamless(const Samples& samples) {
  constexpr int kAround = 200;
  // The last 200 samples followed by the first 200, so the seam lies between indexes 199 and 200,
  // and the bends measured at those two reach across it. The clip needs at least 200 samples.
  Samples joined(samples.end() - kAround, samples.end());
  joined.insert(joined.end(), samples.begin(), samples.begin() + kAround);
  float atSeam = 0;
  float elsewhere = 0;
  for (int i = 1; i + 1 < 2 * kAround; ++i) {
    float& most = i == kAround - 1 || i == kAround ? atSeam : elsewhere;
    most = std::max(most, std::abs(joined[i - 1] - 2 * joined[i] + joined[i + 1]));
  }
  EXPECT_LE(atSeam, elsewhere);
  EXPECT_GT(*std::max_element(joined.begin(), joined.begin() + kAround), 0) << "a gap at the seam";
}

TEST(Clips, EffectsAreShortAndCleanAndBeginAndEndInSilence) {
  for (const std::string& name : kEffects) {
    SCOPED_TRACE(name);
    for (const Samples& channel : Load(name)) {
      ExpectClean(channel, 0.9f);
      EXPECT_LT(channel.size(), SamplesIn(3));
      // A jump out of silence or back into it would be heard as a click.
      EXPECT_NEAR(channel.front(), 0, 0.001);
      EXPECT_NEAR(channel.back(), 0, 0.001);
    }
  }
}

TEST(Clips, MusicIsLongAndQuietAndLoops) {
  for (const std::string& name : kMusic) {
    SCOPED_TRACE(name);
    for (const Samples& channel : Load(name)) {
      ExpectClean(channel, 0.25f);
      EXPECT_GT(channel.size(), SamplesIn(30));
      ExpectSeamless(channel);
    }
  }
}

TEST(Clips, TheBlenderIsQuietAndLoops) {
  for (const Samples& channel : Load("sfx_Blender")) {
    ExpectClean(channel, 0.25f);
    ExpectSeamless(channel);
  }
}

}  // namespace
}  // namespace sound
