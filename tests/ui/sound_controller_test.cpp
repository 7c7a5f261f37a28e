/*
 * Checks the sound controller by the voices and pulses that the recording devices keep. The
 * fixture has already made a controller, so its home music is voice 0 when a test begins and later
 * sounds follow it. Music, loops and pulses are then driven by switches and by stepped time.
 */
#include <gtest/gtest.h>

#include "support/test_ui.h"

namespace ui {
namespace {

struct Sound : testing::Test, support::TestUi {};

TEST_F(Sound, TheHomeMusicStartsSoftlyAndIsOnlyMutedByItsSwitch) {
  EXPECT_EQ(audio.voices.at(0).clip, AudioClipPreset::homeMusic);
  EXPECT_EQ(audio.voices[0].volume, 0.3f);
  for (const bool isOn : {true, false, true}) {
    sound.IsMusicOn = isOn;
    sound.SetValueSoundControl();
    EXPECT_EQ(audio.voices[0].volume, isOn ? 1 : 0);
    // The fallback of -1 tells a key that was never stored from a stored 0.
    EXPECT_EQ(preferences.GetInt("MusicOn", -1), isOn);
  }
  // Off only sets the volume to 0, and on raises the same voice again, so no second one is
  // started.
  EXPECT_EQ(audio.voices.size(), 1);
}

TEST_F(Sound, TheStoredSwitchesHoldFromTheStart) {
  preferences.SetInt("MusicOn", 0);
  sound.GetNode().Destroy();
  // Drops the first controller's voice, so that what is found afterwards comes from the new one.
  audio.voices.clear();
  auto& restarted = root.Spawn<SoundController>(audio, haptics, preferences);
  restarted.SetValueSoundControl();
  EXPECT_TRUE(audio.voices.empty());
  EXPECT_EQ(preferences.GetInt("Sound"), 1);

  restarted.IsMusicOn = true;
  restarted.SetValueSoundControl();
  EXPECT_EQ(audio.voices.at(0).clip, AudioClipPreset::gameplayMusic);
}

TEST_F(Sound, StartingAHolesLoopCancelsItsFadeOut) {
  engine::AudioSource& source = sound.AddSource(root.AddChild());
  // A null source must be tolerated.
  sound.PlaySfxLoopHole(nullptr, 1);
  sound.PlaySfxLoopHole(&source, 1);
  Wait(0.5f);
  SoundController::StopSfxLoopHole(&source);
  Wait(0.8f);
  sound.PlaySfxLoopHole(&source, 1);
  // Long enough for the old fade to have run out, had the new start not cancelled it.
  Wait(2);
  EXPECT_TRUE(audio.voices.back().isLooping);
  EXPECT_EQ(audio.voices.back().volume, 1);

  sound.IsSoundOn = false;
  SoundController::StopSfxLoopHole(&source);
  // With sound off this adds no voice, so the last one is still the hole's loop.
  sound.PlayDefaultButtonSound();
  Wait(1);
  EXPECT_EQ(audio.voices.back().clip, AudioClipPreset::sfx_Blender);
  EXPECT_FALSE(audio.voices.back().isLooping);
}

// Copies of one clip started on the same frame would add up to that many times its loudness and
// clip; one of them sounds the same, and a later frame starts it again.
TEST_F(Sound, OneClipStartedSeveralTimesInAFrameSoundsOnce) {
  const std::size_t before = audio.voices.size();
  for (int copy = 0; copy < 8; ++copy) sound.PlaySingle(AudioClipPreset::sfx_PutCupDown, 0.3f);
  sound.PlaySingle(AudioClipPreset::sfx_Ting);
  // Rounds to one frame of 1/60 s, which is enough for the clip to start again.
  Wait(0.02f);
  sound.PlaySingle(AudioClipPreset::sfx_PutCupDown, 0.3f);
  std::vector<AudioClip> started;
  for (std::size_t voice = before; voice < audio.voices.size(); ++voice) {
    started.push_back(audio.voices[voice].clip);
  }
  EXPECT_EQ(started,
            (std::vector<AudioClip>{AudioClipPreset::sfx_PutCupDown, AudioClipPreset::sfx_Ting,
                                    AudioClipPreset::sfx_PutCupDown}));
}

TEST_F(Sound, AtMostOnePulseIsFeltInATenthOfASecond) {
  using enum engine::TypeTaptic;
  sound.OnTaptic(Light);
  Wait(0.05f);
  sound.OnTaptic(Medium);
  Wait(0.1f);
  sound.IsVibrationOn = false;
  sound.OnTaptic(Heavy);
  sound.IsVibrationOn = true;
  // Medium came 0.05 s after Light and was dropped. Heavy, at 0.15 s, was held back by the switch
  // and did not start a new wait, so Success passes at the same moment.
  sound.OnTaptic(Success);
  EXPECT_EQ(haptics.pulses, (std::vector{Light, Success}));
}

}  // namespace
}  // namespace ui
