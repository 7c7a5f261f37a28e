#pragma once

#include "engine/core/geometry.h"
#include "engine/device/renderer.h"

namespace engine {

/// The packaged typefaces: "fonts/title.otf", "fonts/label.otf" and "fonts/log.ttf".
enum class Font { Title, Label, Log };

/// One character, drawn white into a texture.
struct Glyph {
  /// `None` for a blank.
  TextureId texture = TextureId::None;
  /// `min` is the glyph's top-left corner in the texture.
  Rect uv;
  /// Where it is drawn: in pixels from the pen on the baseline, y upward.
  Rect box;
};

/// Measures and rasterises characters. Lengths without a unit are in ems. A character that a
/// typeface lacks is taken from another one, or else shown as a question mark.
class Fonts {
 public:
  virtual ~Fonts() = default;

  /// How far the pen moves over `character`, kerned against `next` (0 at the end of the line).
  virtual float Advance(Font font, char32_t character, char32_t next) = 0;
  virtual float CapHeight(Font font) = 0;

  /// The character at `pixelSize` to the em, its shape grown all round by `outlinePixels`.
  /// Called only while a frame is drawn; the result holds until that frame's end.
  virtual Glyph Rasterize(Font font, char32_t character, int pixelSize, int outlinePixels) = 0;
};

}  // namespace engine
