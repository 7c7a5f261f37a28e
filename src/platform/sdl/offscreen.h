#pragma once

#include <string>

#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform {

/// A picture to draw frames into without a display: through OpenGL where the machine has EGL, so
/// that it looks as the window does, else (or when SDL_HINT_RENDER_DRIVER asks for "software")
/// through SDL's software renderer, which does not filter.
class Offscreen {
 public:
  /// Throws `StartError` when neither can be had.
  Offscreen(int width, int height, const engine::Assets& assets);

  SdlRenderer& Renderer() { return renderer_; }
  GlyphAtlas& Glyphs() { return glyphs_; }

  /// What was drawn last, as 0x..RRGGBB pixels; null when there is no memory for them.
  Owned<SDL_Surface> Capture();
  /// False when the file cannot be written.
  [[nodiscard]] bool SavePng(const std::string& path);

 private:
  Owned<SDL_Renderer> CreateRenderer();

  int width_;
  int height_;
  Subsystem video_;
  Owned<SDL_Window> window_;
  Owned<SDL_Surface> softwareTarget_;
  SdlRenderer renderer_;
  GlyphAtlas glyphs_{renderer_};
};

}  // namespace platform
