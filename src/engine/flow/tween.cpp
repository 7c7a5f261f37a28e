/*
 * Changes values over time with coroutines that wake once a frame. The node and graphic tweens
 * pass a member pointer and a formula to `Animate`, which reads the start value and writes the
 * field until progress reaches 1; `Tween` does the same for a plain callback. `Progress` turns
 * elapsed time into that progress, and `FadingWave` shapes the wobbles.
 */
#include "engine/flow/tween.h"

#include "engine/graphics/graphic.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Frame times are floats, so their sum may fall just short of a duration that they fill exactly.
constexpr float kComplete = 0.9999f;

// A duration of 0 gives 1 without dividing. Otherwise 0.15 s of 0.6 s gives 0.25, and 0.99995 s of
// 1 s already counts as 1.
float Progress(float elapsed, float seconds) {
  return elapsed >= seconds * kComplete ? 1 : elapsed / seconds;
}

// Sets `field` of the target to `valueAt(its value at the start, progress)` in each frame.
template <class Target, class Value, class ValueAt>
Routine Animate(Ref<Target> target, Value Target::*field, float seconds, ValueAt valueAt) {
  if (!target) co_return;
  const Value from = (*target).*field;
  for (float elapsed = 0, t = 0; t < 1;) {
    const float frameSeconds = co_await NextFrame();
    // The target may be destroyed during any wait, so it is checked again before each write.
    if (!target) co_return;
    elapsed += frameSeconds;
    t = Progress(elapsed, seconds);
    (*target).*field = valueAt(from, t);
  }
}

template <class Target, class Value>
Routine AnimateTo(Ref<Target> target, Value Target::*field, Value to, float seconds, Ease ease) {
  return Animate(std::move(target), field, seconds, [to, ease](Value from, float t) {
    // The last frame assigns `to` itself, free of rounding in `Lerp`.
    return t < 1 ? Lerp(from, to, Eased(ease, t)) : to;
  });
}

// Makes `swings` half waves that shrink to nothing. With 3 swings it is 5/6 at t = 1/6 and -0.5 at
// t = 1/2.
float FadingWave(float t, float swings) { return std::sin(t * swings * kPi) * (1 - t); }

}  // namespace

Routine Tween(float seconds, Ease ease, std::function<void(float)> apply) {
  apply(0);
  for (float elapsed = 0, t = 0; t < 1;) {
    const float frameSeconds = co_await NextFrame();
    elapsed += frameSeconds;
    t = Progress(elapsed, seconds);
    apply(Eased(ease, t));
  }
}

Routine CountTo(int from, int to, float seconds, Ease ease, std::function<void(int)> show) {
  // In doubles, which hold every int.
  const double span = static_cast<double>(to) - from;
  // An easing may overshoot, so progress is clamped to keep the number between `from` and `to` and
  // the cast within int. The cast drops the fraction: 0 to 10 at 0.55 shows 5.
  return Tween(seconds, ease, [from, span, show = std::move(show)](float t) {
    show(static_cast<int>(from + span * Clamp01(t)));
  });
}

Routine MoveTo(Ref<Node> node, Vec2 position, float seconds, Ease ease) {
  return AnimateTo(std::move(node), &Node::position, position, seconds, ease);
}

Routine JumpTo(Ref<Node> node, Vec2 position, float height, float seconds) {
  return Animate(std::move(node), &Node::position, seconds, [position, height](Vec2 from, float t) {
    // With a height of 40, a quarter of the way adds 40 * 0.75 = 30 to y.
    return t < 1 ? Lerp(from, position, t) + Vec2{0, height * Arc(t)} : position;
  });
}

Routine ScaleTo(Ref<Node> node, Vec2 scale, float seconds, Ease ease) {
  return AnimateTo(std::move(node), &Node::scale, scale, seconds, ease);
}

Routine ScaleTo(Ref<Node> node, float scale, float seconds, Ease ease) {
  return ScaleTo(std::move(node), Vec2{scale, scale}, seconds, ease);
}

Routine RotateTo(Ref<Node> node, float degrees, float seconds, Ease ease) {
  // Angles are blended as plain numbers: from 350 to 10 the node turns back through 340 degrees,
  // not on through 20.
  return AnimateTo(std::move(node), &Node::rotation, degrees, seconds, ease);
}

Routine FadeTo(Ref<Node> node, float opacity, float seconds, Ease ease) {
  return AnimateTo(std::move(node), &Node::opacity, opacity, seconds, ease);
}

Routine TintTo(Ref<Graphic> graphic, Color color, float seconds, Ease ease) {
  return AnimateTo(std::move(graphic), &Graphic::color, color, seconds, ease);
}

Routine Punch(Ref<Node> node, float strength, float seconds, float restScale) {
  // The starting scale is ignored, so a punch that interrupts another still settles at
  // `restScale`.
  return Animate(std::move(node), &Node::scale, seconds, [strength, restScale](Vec2, float t) {
    return Vec2{restScale, restScale} * (1 + strength * FadingWave(t, 3));
  });
}

Routine Shake(Ref<Node> node, float degrees, float seconds) {
  // Six half waves make three full rocks around 0, whatever the rotation was at the start.
  return Animate(std::move(node), &Node::rotation, seconds,
                 [degrees](float, float t) { return degrees * FadingWave(t, 6); });
}

}  // namespace engine
