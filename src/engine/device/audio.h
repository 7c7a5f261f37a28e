#pragma once

#include <string_view>

namespace engine {

/// Names one playing of a clip. Once that has ended, every operation on it does nothing.
enum class VoiceId { None = 0 };

/// Plays the packaged clips, "sound/<clip>.wav". Volumes run from 0 to 1.
class Audio {
 public:
  virtual ~Audio() = default;

  /// A one-shot may be dropped or cut short when too many sound at once; a loop never is.
  virtual VoiceId Play(std::string_view clip, float volume, bool loops) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

}  // namespace engine
