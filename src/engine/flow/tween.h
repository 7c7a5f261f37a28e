#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/flow/ease.h"
#include "engine/flow/routine.h"

// A tween is a routine: start it on a scope, await it in another routine, or chain it with `Then`.
// It reads its starting value when it begins, and ends early when its target is destroyed.
namespace engine {

class Graphic;
class Node;

/// Calls `apply` with the eased progress: with 0 at once, then in each frame, last with 1.
Routine Tween(float seconds, Ease ease, std::function<void(float)> apply);

/// Calls `show` with the whole numbers on the way from `from` to `to`.
Routine CountTo(int from, int to, float seconds, Ease ease, std::function<void(int)> show);

/// To a `position`, which is in the parent's space.
Routine MoveTo(Ref<Node> node, Vec2 position, float seconds, Ease ease = kDefaultEase);
/// The same along an arc that rises `height` above the straight line.
Routine JumpTo(Ref<Node> node, Vec2 position, float height, float seconds);
Routine ScaleTo(Ref<Node> node, Vec2 scale, float seconds, Ease ease = kDefaultEase);
Routine ScaleTo(Ref<Node> node, float scale, float seconds, Ease ease = kDefaultEase);
Routine RotateTo(Ref<Node> node, float degrees, float seconds, Ease ease = kDefaultEase);
/// To an `opacity`, which holds for the node and everything below it.
Routine FadeTo(Ref<Node> node, float opacity, float seconds, Ease ease = kDefaultEase);
Routine TintTo(Ref<Graphic> graphic, Color color, float seconds, Ease ease = kDefaultEase);

/// Swells by `strength` (0.2 for a fifth) and wobbles back to `restScale`.
Routine Punch(Ref<Node> node, float strength, float seconds, float restScale = 1);
/// Rocks from side to side, less and less, and ends upright.
Routine Shake(Ref<Node> node, float degrees, float seconds);

}  // namespace engine
