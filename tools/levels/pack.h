#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/maker.h"

// The whole pack: every level made to the plan, in parallel, and written out.
namespace levels {

struct PackLevel {
  LevelPlan wanted;
  std::optional<MadeLevel> made;
};

/// Makes levels `first` to `last` on `jobs` threads. Each level depends only on the plan, its
/// number and the seed, so the result is the same for any number of threads. `progress` hears
/// each level as it is done, on the thread that made it, one at a time.
std::vector<PackLevel> MakePack(const Plan& plan, std::uint64_t seed, int first, int last, int jobs,
                                const std::function<void(const PackLevel&)>& progress);

/// The solutions as JSON: an array of arrays of hole indexes, in level order.
std::string WriteSolutions(const std::vector<PackLevel>& pack);

/// One row a level: its grade, taps, careless share, make-up and style.
std::string WriteCurve(const std::vector<PackLevel>& pack);

/// A chart of taps and careless wins by level, as SVG.
std::string DrawCurve(const std::vector<PackLevel>& pack);

/// The plain file of a level, relative to the pack's folder.
std::filesystem::path FileOfLevel(int level);

}  // namespace levels
