#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "level/level_json.h"
#include "levels/design.h"
#include "levels/plan.h"

// The ground of a level and its groups, before the cups: the plan's layout, colours and tunnels.
namespace levels {

struct Skeleton {
  Design design;
  level::LevelDataJson record;
  std::vector<int> colours;
  /// Groups of each colour id, tunnels included: a multiple of four, one cup per four.
  std::array<int, level::kColorCount> quota{};
};

/// The board of the plan in that style, or nothing when the ground cannot take it.
std::optional<Skeleton> DrawSkeleton(const LevelPlan& wanted, const std::string& style,
                                     engine::Random& random);

}  // namespace levels
