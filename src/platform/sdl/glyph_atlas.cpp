#include "platform/sdl/glyph_atlas.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr int kPageSide = 1024;
/// More than the fullest screen needs on a dense display.
constexpr std::size_t kMaxPages = 6;
/// Shelves come in heights that are multiples of this, so that glyphs of like sizes share one.
constexpr int kShelfStep = 8;
/// Clear pixels around a glyph. Its quad takes in the inner ring, so that its edge fades out
/// wherever it falls between pixels; the outer ring keeps the neighbours from bleeding in.
constexpr int kMargin = 2;

/// White throughout, also where it is clear, or filtering would darken the edges.
std::vector<std::uint32_t> PixelsOf(const GlyphMask& mask) {
  std::vector<std::uint32_t> pixels;
  for (int y = -kMargin; y < mask.height + kMargin; ++y) {
    for (int x = -kMargin; x < mask.width + kMargin; ++x) {
      pixels.push_back(std::uint32_t{mask.At(x, y)} << 24 | 0xffffff);
    }
  }
  return pixels;
}

engine::Rect RectOf(int x, int y, int width, int height) {
  const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
  return {corner, corner + Vec2{static_cast<float>(width), static_cast<float>(height)}};
}

}  // namespace

void GlyphAtlas::Trim() {
  if (shelves_.empty() || shelves_.back().page < kMaxPages) return;
  shelves_.clear();
  glyphs_.clear();
}

const engine::Glyph* GlyphAtlas::Find(Key key) const {
  const auto found = glyphs_.find(key);
  return found == glyphs_.end() ? nullptr : &found->second;
}

engine::Glyph GlyphAtlas::Add(Key key, const GlyphMask& mask) {
  engine::Glyph& glyph = glyphs_[key];
  const int width = mask.width + 2 * kMargin;
  const int height = mask.height + 2 * kMargin;
  if (mask.coverage.empty() || width > kPageSide || height > kPageSide) return glyph;

  Shelf& shelf = ShelfFor(width, height);
  const PixelRect place{shelf.room.x, shelf.room.y, width, height};
  shelf.room.x += width;
  shelf.room.width -= width;
  glyph.texture = pages_[shelf.page];
  renderer_.Upload(glyph.texture, place, PixelsOf(mask));

  const engine::Rect texels = RectOf(place.x, place.y, width, height).Grown(1 - kMargin);
  glyph.uv = {texels.min / kPageSide, texels.max / kPageSide};
  glyph.box = RectOf(mask.left, mask.top - mask.height, mask.width, mask.height).Grown(1);
  return glyph;
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.room.height == shelfHeight && shelf.room.width >= width) return shelf;
  }

  Shelf shelf{.room = {0, 0, kPageSide, shelfHeight}};
  if (!shelves_.empty()) {
    const Shelf& last = shelves_.back();
    const int top = last.room.y + last.room.height;
    const bool fitsBelow = top + shelfHeight <= kPageSide;
    shelf.page = fitsBelow ? last.page : last.page + 1;
    shelf.room.y = fitsBelow ? top : 0;
  }
  if (shelf.page == pages_.size()) pages_.push_back(renderer_.CreateTexture(kPageSide));
  return shelves_.emplace_back(shelf);
}

}  // namespace platform
