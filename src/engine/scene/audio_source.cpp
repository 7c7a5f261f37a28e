/*
 * Holds at most one looping voice, while the volume outlives it: a change made in silence is
 * stored and applies to the next clip.
 */
#include "engine/scene/audio_source.h"

#include "engine/flow/tween.h"

namespace engine {

void AudioSource::Play(std::string_view clip) {
  Stop();
  voice_ = audio_.Play(clip, volume_, /*loops=*/true);
  isPlaying_ = true;
}

void AudioSource::Stop() {
  if (std::exchange(isPlaying_, false)) audio_.Stop(voice_);
}

void AudioSource::SetVolume(float volume) {
  fade_.Stop();
  ApplyVolume(volume);
}

void AudioSource::FadeTo(float volume, float seconds, Action done) {
  // Starting from the volume reached so far lets a fade replace another without a jump.
  Routine fade = Tween(seconds, kDefaultEase, [this, from = volume_, volume](float t) {
    ApplyVolume(Lerp(from, volume, t));
  });
  Restart(fade_, done ? std::move(fade).Then(std::move(done)) : std::move(fade));
}

void AudioSource::ApplyVolume(float volume) {
  volume_ = volume;
  if (isPlaying_) audio_.SetVolume(voice_, volume);
}

}  // namespace engine
