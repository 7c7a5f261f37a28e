#pragma once

#include "engine/scene/node.h"

// The scenery that the loading and home screens share.
namespace screens {

/// Fills `parent` with sky, drifting clouds and the orchard's hills.
void AddLandscape(engine::Node& parent);

/// One of the cast in the meadow.
struct Stroller {
  /// The board's colour id.
  int fruit;
  /// Where its feet are, from the middle of the screen's bottom edge.
  engine::Vec2 at;
  float side;
  /// From 0 to 1: keeps neighbours out of step.
  float phase;
};

/// It breathes, and now and then hops for joy.
void AddStroller(engine::Node& parent, const Stroller& stroller);

}  // namespace screens
