#pragma once

#include <vector>

#include "level/level_json.h"

namespace engine {
class Random;
}

namespace solver {

class Validate;

/// Fills the free blocks of a level with groups, in clusters of about `shapeSize` blocks (1 to 6),
/// so that each of `colorsUsed` ends with whole cups of people and the cells can be cleared. The
/// groups already on the board and in tunnels count toward each colour's share.
///
/// On success the new groups are appended to `data.ListGroupHuman`, and `validate` holds the
/// solution. On failure the reason is logged and `data` is unchanged.
bool AutoFillGroupHuman(level::LevelDataJson& data, const std::vector<int>& colorsUsed,
                        int shapeSize, Validate& validate, engine::Random& random);

}  // namespace solver
