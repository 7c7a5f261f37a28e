#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/device/haptics.h"
#include "engine/scene/audio_source.h"
#include "ui/audio_clip_preset.h"

namespace engine {
class Preferences;
}

namespace ui {

/// Music, sound effects and haptic pulses, each behind the player's switch.
class SoundController final : public engine::Component {
 public:
  /// Reads the stored switches and starts the home music. Its node must stay shown.
  SoundController(engine::Node& node, engine::Audio& audio, engine::Haptics& haptics,
                  engine::Preferences& preferences);

  /// Loops the clip, unless the music is switched off or some already plays audibly.
  void PlayMusic(AudioClip clip, float volume);
  /// The same at the music's present volume, whatever the switch says.
  void PlayMusic(AudioClip clip);
  void PlayGameMusic();
  void PlayHomeMusic();

  /// A clip asked for twice in one frame sounds once: together the two would only be louder.
  void PlaySingle(AudioClip clip, float volume = 1);
  /// Quieter the further the point of the canvas lies outside the screen.
  void PlaySingleAt(AudioClip clip, engine::Vec2 canvasPoint, float volume);
  void PlayDefaultButtonSound() { PlaySingle(AudioClipPreset::defaultButtonSound); }
  void PlayDefaultPopupSound() { PlaySingle(AudioClipPreset::defaultPopupSound); }

  void PlaySfxLoop(AudioClip clip, float volume);
  void StopSfxLoop() { loopSource_.Stop(); }

  /// A source for one hole's blender loop, on that hole's node.
  engine::AudioSource& AddSource(engine::Node& node) const;
  /// Fades the blender loop in, in place of a fade-out that may still run on that source.
  void PlaySfxLoopHole(engine::AudioSource* source, float volume) const;
  /// Fades it out and stops it, whatever the switches say.
  static void StopSfxLoopHole(engine::AudioSource* source);

  /// A pulse that follows another within a tenth of a second is dropped.
  void OnTaptic(engine::TypeTaptic type);

  /// Stores the switches and applies that of the music.
  void SetValueSoundControl();

  bool IsSoundOn;
  bool IsMusicOn;
  bool IsNotifyOn;
  bool IsVibrationOn;

 private:
  void Update(float frameSeconds) override;
  bool IsMusicAudible() const { return musicSource_.IsPlaying() && musicSource_.Volume() > 0; }

  engine::Audio& audio_;
  engine::Haptics& haptics_;
  engine::Preferences& preferences_;
  engine::AudioSource& musicSource_;
  engine::AudioSource& loopSource_;
  std::vector<AudioClip> playedThisFrame_;
  float tapticSecondsLeft_ = 0;
};

}  // namespace ui
