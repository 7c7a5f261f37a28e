#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/device/fonts.h"

namespace engine {
class Assets;
}

namespace platform {

class GlyphAtlas;

/// The packaged typefaces through SDL_ttf. Measuring needs no display and no texture.
class SdlFonts final : public engine::Fonts {
 public:
  /// Throws `StartError` when a typeface cannot be read.
  explicit SdlFonts(const engine::Assets& assets);
  ~SdlFonts() override;

  /// Where `Rasterize` puts its glyphs; set while a frame is drawn.
  void SetAtlas(GlyphAtlas* atlas) { atlas_ = atlas; }

  float Advance(engine::Font font, char32_t character, char32_t next) override;
  float CapHeight(engine::Font font) override;
  engine::Glyph Rasterize(engine::Font font, char32_t character, int pixelSize,
                          int outlinePixels) override;

 private:
  class Typeface;

  /// The typeface that shows a character, and what it shows for it.
  struct Source {
    Typeface& typeface;
    char32_t character;
  };

  Source SourceOf(engine::Font font, char32_t character);

  /// By `engine::Font`.
  std::vector<std::unique_ptr<Typeface>> typefaces_;
  std::unordered_map<std::uint64_t, float> advances_;
  GlyphAtlas* atlas_ = nullptr;
};

}  // namespace platform
