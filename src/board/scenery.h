#pragma once

#include "board/layout.h"
#include "board/model/grid.h"

namespace board {

/// The places of a level on the screen. They follow the size of the node that they were added to.
struct Scenery {
  /// From the table up to the banner.
  engine::Node& cups;
  /// The mat under the queue places; its width is the caller's to set.
  engine::Node& queueRow;
  /// In the grid's units, scaled to fit between the queue row and the booster bar.
  engine::Node& grid;
  /// Over the queue row and the grid.
  engine::Node& spill;
};

/// Adds the wall, the table, the frame and the floor.
Scenery AddScenery(engine::Node& parent, const Grid& grid, const DataSpriteDifficultLevel& look);

}  // namespace board
