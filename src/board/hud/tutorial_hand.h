#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace board {

/// A hand that keeps tapping a point of the grid. With `light`, all outside that is darkened.
engine::Node& AddTutorialHand(engine::Node& grid, engine::Vec2 at,
                              const std::optional<engine::Rect>& light);

}  // namespace board
