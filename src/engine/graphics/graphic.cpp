/*
 * Turns shapes into quads for the painter: one for a backdrop, one per segment for a line.
 */
#include "engine/graphics/graphic.h"

#include <algorithm>

#include "engine/graphics/painter.h"

namespace engine {

void Backdrop::Draw(Painter& painter, const Rect& rect) const {
  painter.FillQuad({rect.min, rect.PointAt({1, 0}), rect.max, rect.PointAt({0, 1})},
                   bottomColor.value_or(color), color);
}

void Polyline::Draw(Painter& painter, const Rect& /*rect*/) const {
  // Neighbouring segments share the normal at their joint, so a bend shows no gap.
  const auto sideAt = [this](std::size_t i) {
    // Spans both neighbours of a point, or just one at the ends. For (0,0), (10,0), (10,10) the
    // middle direction is (10,10).
    const Vec2 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
    const float length = along.Length();
    // Coinciding neighbours have no direction; a zero side avoids dividing by 0.
    return length == 0 ? Vec2{} : Vec2{-along.y, along.x} * (width / 2 / length);
  };
  // Fewer than two points draw nothing.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 fromSide = sideAt(i - 1);
    const Vec2 toSide = sideAt(i);
    painter.FillQuad({points[i - 1] - fromSide, points[i] - toSide, points[i] + toSide,
                      points[i - 1] + fromSide},
                     color, color);
  }
}

}  // namespace engine
