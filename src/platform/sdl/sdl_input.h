#pragma once

#include <optional>
#include <string>

#include "engine/device/input_event.h"
#include "platform/sdl/sdl_renderer.h"

union SDL_Event;

namespace platform {

/// Where the game lies in its window.
struct Viewport {
  /// All of a window of that many pixels, or its middle when it is wider than `maxAspect` (width
  /// over height).
  static Viewport Fit(int width, int height, std::optional<float> maxAspect);

  engine::Vec2 Size() const {
    return {static_cast<float>(area.width), static_cast<float>(area.height)};
  }
  /// The window's pixel at which the game's own pixels begin.
  engine::Vec2 Corner() const { return {static_cast<float>(area.x), static_cast<float>(area.y)}; }
  bool Contains(engine::Vec2 gamePixel) const {
    return engine::Rect{{}, Size()}.Contains(gamePixel);
  }

  PixelRect area;
  /// More than 1 on a dense display, where SDL gives the pointer's place in points.
  float pixelsPerPoint = 1;
};

/// Nothing for an event that is not input, and for a press beside the game.
std::optional<engine::InputEvent> TranslateInput(const SDL_Event& event, const Viewport& viewport);

/// The name that `engine::KeyChanged` has for a key, from that name in any case.
std::optional<std::string> KeyNamed(const std::string& name);

}  // namespace platform
