#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic
};

/// What a tween uses unless it is told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Progress at `t` of 0 to 1: exactly 0 and 1 at the ends, possibly beyond them in between.
float Eased(Ease ease, float t);

/// A parabola that is 0 at both ends and 1 in the middle: the height of a hop.
constexpr float Arc(float t) { return 4 * t * (1 - t); }

}  // namespace engine
