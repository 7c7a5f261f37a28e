#pragma once

#include <vector>

#include "level/blocks.h"

namespace solver {

/// Offsets in 2x2 blocks, joined through shared sides.
using Shape = std::vector<level::GridPoint>;

inline constexpr int kShapeClassCount = 6;

/// The shapes in which groups are generated; class k holds those of k + 1 blocks. The first five
/// classes hold every fixed polyomino once, with no negative offset. The sixth is a choice of
/// fourteen, some of which reach to the left of or below their first block.
const std::vector<std::vector<Shape>>& AllShapes();

}  // namespace solver
