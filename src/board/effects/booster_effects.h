#pragma once

#include "engine/flow/routine.h"
#include "engine/scene/node.h"

// Each adds its pictures to the grid's node, and takes them away when it ends.
namespace board {

/// When the Flying Blender, after the pick, takes its fruit.
inline constexpr float kFlyingGrabSeconds = 1.1f;

/// Turns the hole at that point into a rainbow whirl for `TimeAnimBooster2`.
engine::Routine PlayRainbowBlender(engine::Node& grid, engine::Vec2 hole);

/// A winged blender swoops down to the point, blends there until `TimeAnimBooster3`, and carries
/// the juice off to `cups`.
engine::Routine PlayFlyingBlender(engine::Node& grid, engine::Vec2 point, int colorId,
                                  const engine::Node& cups);

}  // namespace board
