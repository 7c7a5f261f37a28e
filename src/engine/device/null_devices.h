#pragma once

#include "engine/device/assets.h"
#include "engine/device/audio.h"
#include "engine/device/fonts.h"
#include "engine/device/haptics.h"

// For a machine that lacks the device, and for runs that nobody watches.
namespace engine {

class NullAssets final : public Assets {
 public:
  std::optional<std::string> Read(std::string_view) const override { return std::nullopt; }
};

class NullAudio final : public Audio {
 public:
  VoiceId Play(std::string_view, float, bool) override { return VoiceId::None; }
  void SetVolume(VoiceId, float) override {}
  void Stop(VoiceId) override {}
};

class NullHaptics final : public Haptics {
 public:
  void Pulse(TypeTaptic) override {}
};

/// Every character is half an em wide and blank.
class NullFonts final : public Fonts {
 public:
  float Advance(Font, char32_t, char32_t) override { return 0.5f; }
  float CapHeight(Font) override { return 0.7f; }
  Glyph Rasterize(Font, char32_t, int, int) override { return {}; }
};

}  // namespace engine
