/*
 * Maps linear progress to eased progress with one closed formula per curve. `Eased` settles both
 * ends first, then picks the formula; the Out curves mirror a fall by working on what is left.
 */
#include "engine/flow/ease.h"

#include "engine/core/geometry.h"

namespace engine {
namespace {

// Dips below 0 before it rises: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall, then three bounces that each last half as long as the one before.
float OutBounce(float t) {
  // Stretches 0..1 to 0..2.75, so the pieces meet at 1, 2 and 2.5, each at height 1.
  const float time = t * 2.75f;
  const auto bounce = [time](float apex, float height) {
    return (time - apex) * (time - apex) + 1 - height;
  };
  if (time < 1) return time * time;
  if (time < 2) return bounce(1.5f, 1.0f / 4);
  return time < 2.5f ? bounce(2.25f, 1.0f / 16) : bounce(2.625f, 1.0f / 64);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Needed for exact ends: the elastic formula alone would give about 1.0005 at 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1 - InBack(left);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic:
      return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
  }
  return t;
}

}  // namespace engine
