/*
 * Plays music, effects and haptic pulses as far as the player's switches allow. One source carries
 * the music and another a looped effect, single clips go straight to the audio engine, and each
 * blender loop runs on a source that the caller holds. The switches are plain public fields, so
 * after a change to the music's, SetValueSoundControl has to be called to apply it. PlaySingle and
 * OnTaptic rely on Update running each frame to lift their limits.
 */
#include "ui/sound_controller.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/scene/stage.h"

namespace ui {
namespace {

constexpr std::string_view kMusicKey = "MusicOn";
constexpr std::string_view kSoundKey = "Sound";
constexpr std::string_view kVibrationKey = "VibrationOn";
constexpr std::string_view kNotifyKey = "NotifyOn";

constexpr float kStartMusicVolume = 0.3f;
constexpr float kBlenderFadeInSeconds = 0.5f;
constexpr float kBlenderFadeOutSeconds = 1;
constexpr float kTapticLimitSeconds = 0.1f;

}  // namespace

// A switch that was never stored counts as on. AddSource reads audio_, so the class must declare
// audio_ ahead of both sources: members are initialised in the order of declaration.
SoundController::SoundController(engine::Node& node, engine::Audio& audio, engine::Haptics& haptics,
                                 engine::Preferences& preferences)
    : Component(node),
      IsSoundOn(preferences.GetInt(kSoundKey, 1) == 1),
      IsMusicOn(preferences.GetInt(kMusicKey, 1) == 1),
      IsNotifyOn(preferences.GetInt(kNotifyKey, 1) == 1),
      IsVibrationOn(preferences.GetInt(kVibrationKey, 1) == 1),
      audio_(audio),
      haptics_(haptics),
      preferences_(preferences),
      musicSource_(AddSource(node)),
      loopSource_(AddSource(node)) {
  PlayMusic(AudioClipPreset::homeMusic, kStartMusicVolume);
}

// Music at volume 0 does not count as audible, so a muted clip can be replaced.
void SoundController::PlayMusic(AudioClip clip, float volume) {
  if (!IsMusicOn || clip.empty() || IsMusicAudible()) return;
  musicSource_.SetVolume(volume);
  musicSource_.Play(clip);
}

// Does not look at the switch; PlayGameMusic and PlayHomeMusic do that before they call it.
void SoundController::PlayMusic(AudioClip clip) {
  if (!clip.empty() && !IsMusicAudible()) musicSource_.Play(clip);
}

void SoundController::PlayGameMusic() {
  if (IsMusicOn) PlayMusic(AudioClipPreset::gameplayMusic);
}

void SoundController::PlayHomeMusic() {
  if (IsMusicOn) PlayMusic(AudioClipPreset::homeMusic);
}

void SoundController::PlaySingle(AudioClip clip, float volume) {
  // The first request in a frame wins, and its volume stands even if a later one is louder.
  if (!IsSoundOn || clip.empty() || std::ranges::count(playedThisFrame_, clip) > 0) return;
  playedThisFrame_.push_back(clip);
  audio_.Play(clip, volume, /*loops=*/false);
}

// Full volume up to half the canvas diagonal from the middle, then falling with distance: at twice
// that radius the clip plays at half volume.
void SoundController::PlaySingleAt(AudioClip clip, engine::Vec2 canvasPoint, float volume) {
  const float screenRadius = GetStage().CanvasSize().Length() / 2;
  PlaySingle(clip, volume * screenRadius / std::max(screenRadius, canvasPoint.Length()));
}

void SoundController::PlaySfxLoop(AudioClip clip, float volume) {
  if (!IsSoundOn || clip.empty()) return;
  loopSource_.SetVolume(volume);
  loopSource_.Play(clip);
}

engine::AudioSource& SoundController::AddSource(engine::Node& node) const {
  return node.Add<engine::AudioSource>(audio_);
}

void SoundController::PlaySfxLoopHole(engine::AudioSource* source, float volume) const {
  if (!IsSoundOn || !source) return;
  // A loop that is still winding down swells again; starting it anew would click.
  if (!source->IsPlaying()) {
    source->SetVolume(0);
    source->Play(AudioClipPreset::sfx_Blender);
  }
  source->FadeTo(volume, kBlenderFadeInSeconds);
}

void SoundController::StopSfxLoopHole(engine::AudioSource* source) {
  // Stopping waits for the fade's end, so a PlaySfxLoopHole within that second finds the source
  // still playing and only raises its volume.
  if (source) source->FadeTo(0, kBlenderFadeOutSeconds, [source] { source->Stop(); });
}

void SoundController::OnTaptic(engine::TypeTaptic type) {
  if (!IsVibrationOn || tapticSecondsLeft_ > 0) return;
  tapticSecondsLeft_ = kTapticLimitSeconds;
  haptics_.Pulse(type);
}

void SoundController::SetValueSoundControl() {
  preferences_.SetInt(kMusicKey, IsMusicOn ? 1 : 0);
  preferences_.SetInt(kSoundKey, IsSoundOn ? 1 : 0);
  preferences_.SetInt(kVibrationKey, IsVibrationOn ? 1 : 0);
  // Switching off mutes the clip but lets it run on. Switching on must raise the volume before
  // PlayGameMusic: a clip still running then counts as audible and carries on, and only an idle
  // source starts the gameplay music.
  musicSource_.SetVolume(IsMusicOn ? 1 : 0);
  PlayGameMusic();
}

void SoundController::Update(float frameSeconds) {
  playedThisFrame_.clear();
  tapticSecondsLeft_ = std::max(0.0f, tapticSecondsLeft_ - frameSeconds);
}

}  // namespace ui
