#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// How much of each pixel a character covers, row after row from the top.
struct GlyphMask {
  /// The top-left corner, in pixels from the pen on the baseline, y upward.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;

  /// 0 outside the mask.
  std::uint8_t At(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < height ? coverage[y * width + x] : 0;
  }
};

/// The shape with a round, smooth-edged border of `radius` pixels. Unlike a stroke along the
/// contour it is solid, however thick the border and however small a letter's eye.
GlyphMask Grow(const GlyphMask& mask, int radius);

}  // namespace platform
