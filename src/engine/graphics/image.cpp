/*
 * Draws one catalogue picture over a node's rectangle. SetPicture turns a name into a pointer that
 * the other methods read, null when there is nothing to show. Draw fits the rectangle if the
 * aspect is kept, draws the picture cut to its filled share, then lays the moving gleam over it in
 * a second, additive pass.
 */
#include "engine/graphics/image.h"

#include <algorithm>

#include "engine/graphics/painter.h"
#include "engine/graphics/picture_catalog.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// It points right and, as y runs upward, down, so the top-left corner has the lowest Dot of the
// four and the bottom-right one the highest.
constexpr Vec2 kShineDirection{0.9f, -0.45f};
constexpr float kShineStrength = 0.4f;

Rect FittedInto(const Rect& rect, Vec2 size) {
  const float scale = std::min(rect.Size().x / size.x, rect.Size().y / size.y);
  return Rect::Around(rect.Center(), size * scale);
}

// The gleam starts wholly before the top-left corner and ends wholly past the bottom-right one.
Band ShineBand(const Rect& rect, float widthShare, float progress) {
  const float start = Dot(rect.PointAt(anchor::kTopLeft), kShineDirection);
  const float end = Dot(rect.PointAt(anchor::kBottomRight), kShineDirection);
  const float width = (end - start) * widthShare;
  // For a rectangle from (0, 0) to (100, 100), start is -45 and end 90; a share of 0.2 makes the
  // band 27 wide, and at progress 0.5 it runs from 9 to 36.
  const float from = Lerp(start - width, end, progress);
  return {kShineDirection, from, from + width};
}

}  // namespace

Image::Image(Node& node, std::string_view picture, Color tint) : Graphic(node) {
  color = tint;
  SetPicture(picture);
  if (node.size == Vec2{} && node.anchorMin == node.anchorMax) node.size = NaturalSize();
}

void Image::SetPicture(std::string_view picture) {
  picture_ = picture.empty() ? nullptr : &GetStage().Pictures().Get(picture);
}

std::string_view Image::PictureName() const {
  return picture_ ? std::string_view(picture_->name) : std::string_view();
}

Vec2 Image::NaturalSize() const { return picture_ ? picture_->size : Vec2{}; }

void Image::Draw(Painter& painter, const Rect& rect) const {
  if (!picture_ || color.a <= 0 || fillAmount <= 0) return;
  const Rect area = keepsAspect ? FittedInto(rect, picture_->size) : rect;

  Brush brush{color, isAdditive ? Blend::Add : Blend::Alpha, {}};
  if (fillAmount < 1) {
    const Vec2 axis = fillFrom == FillFrom::Left ? Vec2{1, 0} : Vec2{0, 1};
    const float start = Dot(area.min, axis);
    // The picture is cut, not squeezed: an area from x 20 to 120 filled to 0.25 from the left
    // keeps x 20 to 45.
    brush.band = Band{axis, start, start + Dot(area.Size(), axis) * fillAmount};
  }
  painter.DrawPicture(*picture_, area, brush, borderScale);

  if (shineWidth > 0 && shineProgress > 0 && shineProgress < 1) {
    const Brush gleam{kWhite.WithAlpha(kShineStrength * color.a), Blend::Add,
                      ShineBand(area, shineWidth, shineProgress)};
    painter.DrawPicture(*picture_, area, gleam, borderScale);
  }
}

}  // namespace engine
