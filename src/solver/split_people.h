#pragma once

#include <vector>

#include "level/level_json.h"
#include "solver/tally.h"

namespace engine {
class Random;
}

namespace solver {

/// Shares `total` people among the colours, in whole multiples of `unit`, and gives each entry of
/// `colorIndexesUsed` its quota. A colour without an open hole gets exactly what its closed holes
/// and upper layers take, as the game counts them: over a closed hole, a layer takes its own
/// count up to the closed count, and the colour beneath the rest of the closed count. The others
/// get at least their preset people, and the rest at random. So the quotas can add up to more or
/// less than `total`. Empty, with a logged error, when the numbers do not work out.
std::vector<int> SplitPeople(int total, const std::vector<level::HoleJson>& holes,
                             const std::vector<int>& colorIndexesUsed,
                             const ColorCounts& presetHumanColors, int unit,
                             engine::Random& random);

}  // namespace solver
