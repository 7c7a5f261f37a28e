#pragma once

#include "engine/scene/animator.h"

// Idle motions that keep a screen alive. Each moves around the pose that the node has now, while it
// is shown; disable the result to stop it. A `phase` of 0 to 1 keeps neighbours out of step.
namespace ui {

/// Swells by `strength` and shrinks back.
engine::Loop& Pulse(engine::Node& node, float strength = 0.05f, float seconds = 1.4f);
/// Floats up and down.
engine::Loop& Bob(engine::Node& node, float height = 10, float seconds = 2.4f, float phase = 0);
/// Rocks about its pivot.
engine::Loop& Sway(engine::Node& node, float degrees = 4, float seconds = 2.8f, float phase = 0);
/// Turns clockwise, once in so many seconds.
engine::Loop& Spin(engine::Node& node, float seconds);

}  // namespace ui
