#pragma once

#include <string_view>

#include "engine/device/audio.h"
#include "engine/scene/component.h"

namespace engine {

/// Loops one clip at a time, and falls silent when its node is hidden or destroyed.
class AudioSource final : public Component {
 public:
  AudioSource(Node& node, Audio& audio) : Component(node), audio_(audio) {}
  ~AudioSource() override { Stop(); }

  /// Starts the clip at the source's volume, in place of what played.
  void Play(std::string_view clip);
  void Stop();
  bool IsPlaying() const { return isPlaying_; }

  /// Also ends a fade.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  /// In place of any running fade, whose `done` is then never called.
  void FadeTo(float volume, float seconds, Action done = {});

 private:
  void OnDisable() override { Stop(); }
  void ApplyVolume(float volume);

  Audio& audio_;
  VoiceId voice_ = VoiceId::None;
  Task fade_;
  float volume_ = 1;
  bool isPlaying_ = false;
};

}  // namespace engine
