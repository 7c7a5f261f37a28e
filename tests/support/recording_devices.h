/*
 * Stands in for the audio, haptics and renderer devices by keeping what they are told in public
 * vectors, which a test reads back afterwards. New voices, pulses, textures and draws are appended
 * in the order of the calls, while a change to a voice overwrites its entry. Voice and texture ids
 * are one-based positions in those vectors, so clearing one makes its ids start over.
 */
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/device/audio.h"
#include "engine/device/haptics.h"
#include "engine/device/renderer.h"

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
    // The size after the push, so the first voice gets 1 and 0 is never handed out.
    return static_cast<engine::VoiceId>(voices.size());
  }
  void SetVolume(engine::VoiceId voice, float volume) override { At(voice).volume = volume; }
  // The entry stays, so a stopped loop still counts in `CountOf`.
  void Stop(engine::VoiceId voice) override { At(voice).isLooping = false; }

  // Undoes the one that `Play` added: id 3 is voices[2]. An id of 0 wraps to a huge index, for
  // which `at` throws.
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

/// Hands out a texture for each file it is asked for, and keeps every vertex drawn with its clip.
struct RecordingRenderer final : engine::Renderer {
  engine::TextureId LoadTexture(std::string_view path) override {
    loaded.emplace_back(path);
    return static_cast<engine::TextureId>(loaded.size());
  }
  void ReleaseTexture(std::string_view path) override { released.emplace_back(path); }
  void Draw(engine::TextureId, engine::Blend, const engine::Rect& clip,
            std::span<const engine::Vertex> drawn, std::span<const int>) override {
    clips.push_back(clip);
    vertices.insert(vertices.end(), drawn.begin(), drawn.end());
    // A copy of the clip for each vertex keeps the two vectors in step: vertices[i] was drawn
    // under vertexClips[i].
    vertexClips.insert(vertexClips.end(), drawn.size(), clip);
  }

  std::vector<std::string> loaded;
  std::vector<std::string> released;
  /// One a draw call.
  std::vector<engine::Rect> clips;
  std::vector<engine::Vertex> vertices;
  /// One a vertex.
  std::vector<engine::Rect> vertexClips;
};

}  // namespace support
