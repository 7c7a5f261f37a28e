#pragma once

#include <cmath>

// Everywhere in the engine x runs to the right, y runs upward, and angles are in degrees,
// counter-clockwise. Only the window's pixels, where the platform meets it, have y downward.
namespace engine {

inline constexpr float kPi = 3.14159265f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Clamp(float value, float min, float max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline Vec2 Heading(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
  }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  /// (0, 0) is the lower-left corner, (1, 1) the upper-right.
  constexpr Vec2 PointAt(Vec2 share) const { return min + Size() * share; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  constexpr Rect Grown(float margin) const {
    return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
  }
  bool operator==(const Rect&) const = default;
};

/// Empty when the two do not overlap.
Rect Intersection(const Rect& a, const Rect& b);

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float margin) { return {margin, margin, margin, margin}; }
  bool operator==(const Insets&) const = default;
};

/// Maps one space into another: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then rotates, then moves.
  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Heading(degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }

  constexpr Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }

  /// A map that flattens its space has no inverse; every point then goes far out of reach.
  Affine Inverse() const;
  /// The smallest upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace engine
