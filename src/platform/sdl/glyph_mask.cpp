#include "platform/sdl/glyph_mask.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kFull = 255;

/// For each offset from a pixel, what its coverage gains there: nothing at `radius`, all of it for
/// each pixel nearer, and as much lost for each pixel further.
std::vector<int> MakeDisc(int radius) {
  std::vector<int> disc;
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      disc.push_back(static_cast<int>((radius - std::hypot(x, y)) * kFull));
    }
  }
  return disc;
}

bool IsInterior(const GlyphMask& mask, int x, int y) {
  return std::min({mask.At(x, y), mask.At(x - 1, y), mask.At(x + 1, y), mask.At(x, y - 1),
                   mask.At(x, y + 1)}) == kFull;
}

}  // namespace

GlyphMask Grow(const GlyphMask& mask, int radius) {
  if (radius <= 0 || mask.coverage.empty()) return mask;
  GlyphMask grown{mask.left - radius, mask.top + radius, mask.width + 2 * radius,
                  mask.height + 2 * radius};
  grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
  const std::vector<int> disc = MakeDisc(radius);
  const int side = 2 * radius + 1;

  const auto stamp = [&](int left, int top, int coverage) {
    const int* gain = disc.data();
    for (int y = top; y < top + side; ++y) {
      std::uint8_t* const row = &grown.coverage[y * grown.width + left];
      for (int x = 0; x < side; ++x) {
        const int value = coverage + *gain++;
        if (value > row[x]) row[x] = static_cast<std::uint8_t>(std::min(value, kFull));
      }
    }
  };

  // Only the pixels along the contour can reach beyond it.
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.At(x, y) == 0) continue;
      if (IsInterior(mask, x, y)) {
        grown.coverage[(y + radius) * grown.width + x + radius] = kFull;
      } else {
        stamp(x, y, mask.At(x, y));
      }
    }
  }
  return grown;
}

}  // namespace platform
