/*
 * Animates the two blender boosters as coroutines over the grid. Each builds a temporary node
 * under the grid, awaits its tweens in turn and destroys the node as its last step. The awaited
 * times add up to the booster constants, so a change to one step shifts what follows. The node
 * references are used across the waits, so what they refer to has to outlive the routine.
 */
#include "board/effects/booster_effects.h"

#include "board/pieces/blender.h"
#include "board/pieces/draw_order.h"
#include "engine/flow/tween.h"
#include "player/constants.h"
#include "ui/theme/motion.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using engine::Ease;
using engine::Node;
using engine::Vec2;
using namespace player::CONSTANT;

// Mirrors the right wing by giving the left shoulder a negative x scale, so one picture, one pivot
// and one sway serve both sides.
void AddWings(Node& parent) {
  for (const float side : {-1.0f, 1.0f}) {
    Node& shoulder = parent.AddChild().At(side * 92, -10);
    shoulder.scale.x = side;
    ui::Sway(ui::AddImage(shoulder, "board/wing").GetNode().Pivot({0.05f, 0.1f}), 22, 0.28f);
  }
}

}  // namespace

// Fade-in, shrinking and fade-out take 0.25 s, `TimeAnimBooster2` - 0.5 s and 0.25 s, which gives
// `TimeAnimBooster2` in total. That constant therefore has to exceed 0.5 s.
engine::Routine PlayRainbowBlender(Node& grid, Vec2 hole) {
  constexpr float kFadeSeconds = 0.25f;
  Node& effect = grid.AddChild().At(hole);
  effect.order = draw_order::kBooster;
  Node& plane = effect.AddChild();
  plane.scale = {1.25f, 1.05f};
  ui::Spin(ui::AddImage(plane, "board/rainbow_swirl").GetNode(), 0.7f);
  effect.Spawn<Blender>("board/rainbow_hole").SetTrigger(Trigger_HoleActive);
  ui::AddSparkles(effect, {}, {380, 320});

  // OutBack runs past 1 before it settles. The scale may overshoot with it, but the opacity is
  // clamped.
  co_await engine::Tween(kFadeSeconds, Ease::OutBack, [&effect](float t) {
    effect.Scale(0.6f + 0.4f * t).opacity = engine::Clamp01(t);
  });
  co_await engine::ScaleTo(plane, Vec2{0.5f, 0.42f}, TimeAnimBooster2 - 2 * kFadeSeconds,
                           Ease::InQuad);
  co_await engine::FadeTo(effect, 0, kFadeSeconds);
  effect.Destroy();
}

engine::Routine PlayFlyingBlender(Node& grid, Vec2 point, int colorId, const Node& cups) {
  constexpr Vec2 kHover{0, 190};
  constexpr float kDropSeconds = 0.2f;
  constexpr float kLeaveSeconds = 1.5f;
  constexpr float kCarrySeconds = 0.45f;

  // Comes in from the side opposite the target. For a point at (100, 0) it starts at (-420, -230)
  // and hovers at (100, 190).
  Node& effect = grid.AddChild().At(point + kHover + Vec2{point.x > 0 ? -520.0f : 520.0f, -420});
  effect.order = draw_order::kFront;
  effect.opacity = 0;
  Node& body = effect.AddChild().Scale(0.85f);
  AddWings(body);
  Blender& blender = body.Spawn<Blender>(ui::Fruited("board/hole", colorId));
  ui::Bob(body, 7, 0.56f);

  // Not awaited, so the fade runs alongside the flight.
  blender.Start(engine::FadeTo(effect, 1, 0.2f));
  // The flight takes 0.9 s and the drop 0.2 s, so the blender lands at `kFlyingGrabSeconds`.
  co_await engine::MoveTo(effect, point + kHover, kFlyingGrabSeconds - kDropSeconds, Ease::OutBack);
  blender.SetTrigger(Trigger_HoleActive);
  // The fruit jump in over its rim.
  effect.order = draw_order::kBooster;
  co_await engine::MoveTo(effect, point, kDropSeconds, Ease::InQuad);
  co_await engine::Shake(effect, 9, TimeAnimBooster3 - kFlyingGrabSeconds);

  blender.SetTrigger(Trigger_HoleSlowStop);
  co_await engine::MoveTo(effect, effect.PositionOf(cups), kCarrySeconds, Ease::InOutQuad);
  // This fade lasts 0.45 s and the departure 1.05 s, so the blender is invisible well before it is
  // destroyed.
  blender.Start(engine::FadeTo(effect, 0, kCarrySeconds, Ease::InQuad));
  co_await engine::MoveTo(effect, effect.position + Vec2{1100, 300}, kLeaveSeconds - kCarrySeconds);
  effect.Destroy();
}

}  // namespace board
