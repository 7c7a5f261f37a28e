#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/fonts.h"
#include "engine/graphics/graphic.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  Font font = Font::Label;
  /// The em, in the node's units.
  float size = 48;
  /// Only where the text starts from: afterwards it is the graphic's `color`.
  Color color = kWhite;
  Color outlineColor = kBlack;
  /// The outline's thickness, in ems.
  float outline = 0;
  /// How far a second outline is dropped below the first, in ems.
  float drop = 0;
  TextAlign align = TextAlign::Center;
  /// Whether lines break between words at the node's width.
  bool wraps = false;
  float lineHeight = 1.15f;
  /// Whether a line that the clip cuts at its top or bottom, as at the ends of a scrolled window,
  /// is left out rather than drawn in part.
  bool dropsCutLines = false;
};

/// Plain UTF-8 text; "\n" breaks a line. It is centred vertically in its node's rectangle, and
/// shrinks to fit whichever of its width and height that has, so it never spills over.
class Text final : public Graphic {
 public:
  Text(Node& node, std::string_view text, const TextStyle& style);

  void SetText(std::string_view text);
  void SetNumber(long long number) { SetText(std::to_string(number)); }
  const std::string& GetText() const { return text_; }

  void SetStyle(const TextStyle& style);
  void SetFontSize(float size);
  void SetOutlineColor(Color outlineColor) { style_.outlineColor = outlineColor; }
  const TextStyle& Style() const { return style_; }

  /// The extent that the text takes in its node as that is now.
  Vec2 Measure() const;

  void Draw(Painter& painter, const Rect& rect) const override;

 private:
  struct Line {
    std::u32string characters;
    /// In ems.
    float width = 0;
  };

  struct Layout {
    Vec2 box;
    /// The em after shrinking.
    float size = 0;
    std::vector<Line> lines;
    /// In ems, with the outline.
    Vec2 extent;
  };

  const Layout& LayOut(Vec2 box) const;
  Layout BreakLines(Vec2 box, float size) const;
  float WidthOf(std::u32string_view characters) const;

  std::string text_;
  TextStyle style_;
  mutable std::optional<Layout> layout_;
};

}  // namespace engine
