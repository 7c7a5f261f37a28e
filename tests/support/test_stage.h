#pragma once

#include <cmath>

#include "engine/device/null_devices.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"

namespace support {

inline constexpr float kFrameSeconds = 1.0f / 60;

/// Measures as `NullFonts` does, but each character other than a blank is inked: from a descender
/// below the baseline to above the capitals, as a typeface draws it.
struct InkedFonts final : engine::Fonts {
  float Advance(engine::Font, char32_t, char32_t) override { return 0.5f; }
  float CapHeight(engine::Font) override { return 0.7f; }
  engine::Glyph Rasterize(engine::Font, char32_t character, int pixelSize, int outline) override {
    if (character == ' ') return {};
    const float em = static_cast<float>(pixelSize);
    const auto grown = static_cast<float>(outline);
    return {.texture = engine::TextureId{1},
            .box = {{-grown, -0.22f * em - grown}, {0.5f * em + grown, 0.75f * em + grown}}};
  }
};

/// A stage without pictures or fonts, run at a fixed step and pressed through the real hit test.
struct TestStage {
  void Frames(int count) {
    for (int i = 0; i < count; ++i) stage.Frame(kFrameSeconds);
  }
  void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

  /// Each takes one frame. Points are on the canvas.
  void Post(engine::InputEvent event) {
    stage.GetInput().Post(std::move(event));
    Frames(1);
  }
  void PointerDown(engine::Vec2 point) { Post(engine::PointerChanged{Pixel(point), true}); }
  void PointerUp(engine::Vec2 point) { Post(engine::PointerChanged{Pixel(point), false}); }
  void PointerMove(engine::Vec2 point) { Post(engine::PointerMoved{Pixel(point)}); }

  void Click(engine::Vec2 point) {
    PointerDown(point);
    PointerUp(point);
  }
  void Click(const engine::Node& node) { Click(node.CanvasRect().Center()); }

  engine::Vec2 Pixel(engine::Vec2 point) const { return stage.CanvasToPixels().Apply(point); }

  engine::NullAssets assets;
  engine::NullFonts fonts;
  engine::Stage stage{assets, fonts};
  engine::Node& root = stage.Root();
};

}  // namespace support
