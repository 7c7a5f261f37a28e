#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/device/audio.h"
#include "engine/device/haptics.h"

namespace support {

/// Remembers every clip that was started.
struct RecordingAudio final : engine::Audio {
  struct Voice {
    std::string clip;
    float volume = 0;
    bool isLooping = false;
  };

  engine::VoiceId Play(std::string_view clip, float volume, bool loops) override {
    voices.push_back({std::string(clip), volume, loops});
    return static_cast<engine::VoiceId>(voices.size());
  }
  void SetVolume(engine::VoiceId voice, float volume) override { At(voice).volume = volume; }
  void Stop(engine::VoiceId voice) override { At(voice).isLooping = false; }

  Voice& At(engine::VoiceId voice) { return voices.at(static_cast<std::size_t>(voice) - 1); }
  std::ptrdiff_t CountOf(std::string_view clip) const {
    return std::ranges::count(voices, clip, &Voice::clip);
  }

  std::vector<Voice> voices;
};

struct RecordingHaptics final : engine::Haptics {
  void Pulse(engine::TypeTaptic type) override { pulses.push_back(type); }

  std::vector<engine::TypeTaptic> pulses;
};

}  // namespace support
