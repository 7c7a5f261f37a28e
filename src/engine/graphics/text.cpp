/*
 * Breaks text into lines, shrinks it to its box and draws it glyph by glyph. Line widths and
 * extents are kept in ems and multiplied by the font size when used. LayOut caches its result for
 * one box, and each setter that affects it drops the cache. Draw chooses a raster size for the
 * screen, decides which lines to show, and then paints the shadow, the outline and the fill as
 * separate layers.
 */
#include "engine/graphics/text.h"

#include <algorithm>
#include <limits>

#include "engine/core/utf8.h"
#include "engine/graphics/painter.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.93f;
// Sixteen steps bring the size down to about 31 percent; LayOut scales away whatever is still too
// large.
constexpr int kMaxShrinkSteps = 16;

// Sizes are rounded up to thirds of an octave, so that a text that grows or shrinks rasterises
// only a few of them.
int RasterSize(float pixels) {
  constexpr float kStepsPerOctave = 3;
  // 33 to 40 pixels all become 40, and 30 becomes 32. Outside 8 to 256 the nearest limit is used
  // and the glyphs are scaled when drawn.
  const float steps = std::ceil(std::log2(Clamp(pixels, 8, 256)) * kStepsPerOctave);
  return static_cast<int>(std::lround(std::exp2(steps / kStepsPerOctave)));
}

char32_t CharacterAfter(std::u32string_view characters, std::size_t at) {
  return at + 1 < characters.size() ? characters[at + 1] : 0;
}

}  // namespace

Text::Text(Node& node, std::string_view text, const TextStyle& style) : Graphic(node), text_(text) {
  SetStyle(style);
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layout_.reset();
}

void Text::SetStyle(const TextStyle& style) {
  style_ = style;
  // Replaces a colour set on the graphic earlier.
  color = style.color;
  layout_.reset();
}

void Text::SetFontSize(float size) {
  style_.size = size;
  layout_.reset();
}

Vec2 Text::Measure() const {
  const Layout& layout = LayOut(GetNode().LocalRect().Size());
  return layout.extent * layout.size;
}

// In ems. Each advance also depends on the following character, so Draw must step with the same
// pairs for a line to come out as wide as measured.
float Text::WidthOf(std::u32string_view characters) const {
  Fonts& fonts = GetStage().GetFonts();
  float width = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    width += fonts.Advance(style_.font, characters[i], CharacterAfter(characters, i));
  }
  return width;
}

Text::Layout Text::BreakLines(Vec2 box, float size) const {
  const bool wraps = style_.wraps && box.x > 0;
  // In ems, less the outline on both sides: a box of 200 at size 20 with an outline of 0.1 leaves
  // 9.8.
  const float room = box.x / size - 2 * style_.outline;
  const std::u32string all = DecodeUtf8(text_);
  const std::u32string_view characters = all;
  const auto wordEnd = [characters](std::size_t from) {
    return std::min(characters.find_first_of(U" \n", from), characters.size());
  };

  Layout layout{.box = box, .size = size};
  // With `<=`, an empty text or one that ends in a line break still gets a last, empty line, so
  // there is never less than one.
  for (std::size_t start = 0; start <= characters.size();) {
    // The first word is taken without a test: one wider than the room gets a line of its own and
    // is shrunk later by LayOut. Further words join while they fit; a line break ends the loop.
    std::size_t end = wordEnd(start);
    while (end < characters.size() && characters[end] == ' ') {
      const std::size_t longer = wordEnd(end + 1);
      if (wraps && WidthOf(characters.substr(start, longer - start)) > room) break;
      end = longer;
    }
    std::u32string_view line = characters.substr(start, end - start);
    // A blank before a break would push a centred line aside.
    while (end < characters.size() && line.ends_with(' ')) line.remove_suffix(1);
    layout.lines.push_back({std::u32string(line), WidthOf(line)});
    layout.extent.x = std::max(layout.extent.x, layout.lines.back().width + 2 * style_.outline);
    // Skips the blank or line break that ended the line.
    start = end + 1;
  }
  // The first line counts as 1 em and each further one as a line height: three lines at 1.2 make
  // 3.4.
  layout.extent.y = 1 + static_cast<float>(layout.lines.size() - 1) * style_.lineHeight;
  return layout;
}

// The reference holds until a setter drops the layout or another box is asked for.
const Text::Layout& Text::LayOut(Vec2 box) const {
  if (layout_ && layout_->box == box) return *layout_;
  Layout layout = BreakLines(box, style_.size);
  // Wrapped text gets smaller step by step, since each size breaks its lines elsewhere.
  for (int step = 0; step < kMaxShrinkSteps && style_.wraps && box.y > 0; ++step) {
    if (layout.extent.y * layout.size <= box.y) break;
    layout = BreakLines(box, layout.size * kShrinkStep);
  }
  // A last scaling without new breaks, for words that are too wide and for text that does not
  // wrap. It never enlarges: 8 ems in a box of 100 allow a size of 12.5 at most.
  if (box.x > 0 && layout.extent.x > 0)
    layout.size = std::min(layout.size, box.x / layout.extent.x);
  if (box.y > 0) layout.size = std::min(layout.size, box.y / layout.extent.y);
  return layout_.emplace(std::move(layout));
}

void Text::Draw(Painter& painter, const Rect& rect) const {
  if (text_.empty() || color.a <= 0) return;
  Fonts& fonts = GetStage().GetFonts();
  const Layout& layout = LayOut(rect.Size());
  const float em = layout.size;
  const int pixelSize = RasterSize(em * painter.PixelsPerUnit());
  // Undoes the rounding of the raster size: 30 units rasterised at 32 pixels make 0.9375 units per
  // pixel.
  const float unitsPerPixel = em / static_cast<float>(pixelSize);
  const float share = static_cast<float>(style_.align) / 2;  // Left 0, centre 1/2, right 1.
  const float edge =
      Lerp(rect.min.x + style_.outline * em, rect.max.x - style_.outline * em, share);
  // The capitals are what the eye centres, not the line with its room for descenders.
  const float firstBaseline =
      rect.Center().y + (layout.extent.y - 1 - fonts.CapHeight(style_.font)) * em / 2;

  // Three lines at height 1.2, size 10 and capitals of 0.7 start 8.5 above the centre and end 15.5
  // below it; the first line's capitals reach 15.5 above, so the block is centred.
  const auto baselineOf = [&](std::size_t line) {
    return firstBaseline - static_cast<float>(line) * style_.lineHeight * em;
  };
  // A line is judged by the extent of its glyphs, with the outline and the drop drawn about them.
  std::vector<bool> isShown(layout.lines.size(), true);
  for (std::size_t at = 0; style_.dropsCutLines && at < layout.lines.size(); ++at) {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const char32_t character : layout.lines[at].characters) {
      const Rect box = fonts.Rasterize(style_.font, character, pixelSize, 0).box;
      if (box.IsEmpty()) continue;
      low = std::min(low, box.min.y);
      high = std::max(high, box.max.y);
    }
    // A line without visible glyphs has no extent to judge and keeps its flag.
    if (low > high) continue;
    const float margin = style_.outline * em;
    const float baseline = baselineOf(at);
    isShown[at] = painter.FitsClipHeight(
        {{rect.min.x, baseline + low * unitsPerPixel - margin - style_.drop * em},
         {rect.max.x, baseline + high * unitsPerPixel + margin}});
  }

  // Each layer covers all lines before the next begins, so no letter's outline can lie over its
  // neighbour's fill.
  const auto drawLayer = [&](int outlinePixels, float drop, Color ink) {
    for (std::size_t at = 0; at < layout.lines.size(); ++at) {
      if (!isShown[at]) continue;
      const Line& line = layout.lines[at];
      // The share moves the start back from the edge: not at all for left, half the line's width
      // for centre, all of it for right.
      Vec2 pen{edge - line.width * em * share, baselineOf(at) - drop * em};
      for (std::size_t i = 0; i < line.characters.size(); ++i) {
        const char32_t character = line.characters[i];
        const Glyph glyph = fonts.Rasterize(style_.font, character, pixelSize, outlinePixels);
        const Rect box{pen + glyph.box.min * unitsPerPixel, pen + glyph.box.max * unitsPerPixel};
        painter.DrawTexture(glyph.texture, glyph.uv, box, {.color = ink});
        pen.x += fonts.Advance(style_.font, character, CharacterAfter(line.characters, i)) * em;
      }
    }
  };

  if (style_.outline > 0) {
    const float thickness = std::round(style_.outline * static_cast<float>(pixelSize));
    // At least one pixel, or a thin outline would round to nothing: 0.01 of 32 pixels is 0.32.
    const int outlinePixels = std::max(1, static_cast<int>(thickness));
    // Follows the alpha of the text, so that both fade together.
    const Color ink = style_.outlineColor.WithAlpha(style_.outlineColor.a * color.a);
    if (style_.drop > 0) drawLayer(outlinePixels, style_.drop, ink);
    drawLayer(outlinePixels, 0, ink);
  }
  drawLayer(0, 0, color);
}

}  // namespace engine
