#pragma once

#include <array>
#include <vector>

#include "level/level_json.h"
#include "solver/records.h"

namespace solver {

/// People, indexed by colour.
using ColorCounts = std::array<int, kColorLimit>;

/// The people on a level's board and in its tunnels. Those of no valid colour are left out.
ColorCounts CountPeople(const level::LevelDataJson& data);

/// The colours of a level's holes, each once: hole by hole, its upper layer's, then its own.
std::vector<int> ColorsUsed(const level::LevelDataJson& data);

}  // namespace solver
