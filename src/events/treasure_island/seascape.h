#pragma once

#include "engine/scene/node.h"

namespace events {

/// Fills `screen` with the sky, the living sea, and the island with its pot of coins. Returns the
/// open water below the island.
engine::Node& AddSeascape(engine::Node& screen);

/// A fish that leaps now and then, at a point given as shares of the water's size.
void AddLeapingFish(engine::Node& water, engine::Vec2 share, float periodSeconds);

}  // namespace events
