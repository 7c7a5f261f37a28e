/*
 * The less trivial operations on rectangles and affine maps.
 */
#include "engine/core/geometry.h"

#include <algorithm>

namespace engine {

Rect Intersection(const Rect& a, const Rect& b) {
  // Without overlap a min exceeds its max, which IsEmpty reports as empty.
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

Affine Affine::Inverse() const {
  constexpr float kOutOfReach = 1e9f;
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (determinant == 0) return {{}, {}, {kOutOfReach, kOutOfReach}};

  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Chosen so that the inverse takes the old origin back to (0, 0).
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // A quarter turn makes a 4 by 2 rectangle 2 by 4; the absolute values keep mirrored axes from
  // shrinking it.
  return Rect::Around(Apply(rect.Center()),
                      {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                       std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
}

}  // namespace engine
