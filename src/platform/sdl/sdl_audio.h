#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/audio.h"
#include "platform/sdl/handles.h"

struct Mix_Chunk;

namespace engine {
class Assets;
}

namespace platform {

/// Plays the clips through SDL_mixer, and is silent on a machine without an audio device.
class SdlAudio final : public engine::Audio {
 public:
  static constexpr int kMaxOneShots = 24;

  explicit SdlAudio(const engine::Assets& assets);
  ~SdlAudio() override;

  engine::VoiceId Play(std::string_view clip, float volume, bool loops) override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  void Stop(engine::VoiceId voice) override;

  /// Holds every voice where it is.
  void SetPaused(bool paused);

 private:
  /// What a channel of the mixer plays, or played last.
  struct Channel {
    engine::VoiceId voice = engine::VoiceId::None;
    bool loops = false;
  };

  Mix_Chunk* Load(std::string_view clip);
  void MakeRoomForOneShot();
  int FreeChannel();
  std::optional<int> ChannelOf(engine::VoiceId voice) const;

  const engine::Assets& assets_;
  Subsystem subsystem_;
  bool isOpen_;
  /// Null for a clip that cannot be read.
  std::map<std::string, Mix_Chunk*, std::less<>> clips_;
  std::vector<Channel> channels_;
  int lastVoice_ = 0;
};

}  // namespace platform
