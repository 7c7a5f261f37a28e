#include "solver/split_people.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"

namespace solver {
namespace {

/// What the holes of one colour ask for.
struct Demand {
  /// It has a hole that takes any number of people.
  bool open = false;
  std::int64_t limitSum = 0;
  int largestLimit = 0;

  void AddLimit(int limit) {
    limitSum += limit;
    largestLimit = std::max(largestLimit, limit);
  }
};

bool HasOtherLayer(const level::HoleJson& hole) {
  return hole.UpColorId >= 0 && hole.UpColorId != hole.ColorIdHole;
}

std::vector<Demand> GatherDemands(const std::vector<level::HoleJson>& holes,
                                  const std::vector<int>& colors) {
  std::vector<Demand> demands(colors.size());
  const auto add = [&](const level::HoleJson& hole, int color) {
    const auto listed = std::ranges::find(colors, color);
    if (listed == colors.end()) {
      engine::LogWarning("Color {} không nằm trong danh sách colorIndexesUsed", color);
      return false;
    }
    Demand& demand = demands[listed - colors.begin()];
    // In the game every move into a closed hole counts against its closed count, the moves of
    // its upper layer too. So a layer over a closed hole takes its own count, but never more than
    // the closed count, and the colour beneath takes what the layer leaves of the closed count.
    // Given the closed count alone, the colour beneath would get people that no hole takes.
    const int layer = std::max(0, hole.CountUpColor);
    if (hole.ColorIdHole != color) {
      demand.AddLimit(hole.ClosedHole > 0 ? std::min(layer, hole.ClosedHole) : layer);
    } else if (hole.ClosedHole > 0) {
      demand.AddLimit(HasOtherLayer(hole) ? std::max(0, hole.ClosedHole - layer) : hole.ClosedHole);
    } else {
      demand.open = true;
    }
    return true;
  };
  for (const level::HoleJson& hole : holes) {
    if (add(hole, hole.ColorIdHole) && HasOtherLayer(hole)) add(hole, hole.UpColorId);
  }
  return demands;
}

}  // namespace

std::vector<int> SplitPeople(int total, const std::vector<level::HoleJson>& holes,
                             const std::vector<int>& colorIndexesUsed,
                             const ColorCounts& presetHumanColors, int unit,
                             engine::Random& random) {
  if (unit <= 0 || total % unit != 0) {
    engine::LogError("Tổng số người phải chia hết cho {}", unit);
    return {};
  }
  const std::vector<Demand> demands = GatherDemands(holes, colorIndexesUsed);
  std::vector<int> quota(demands.size());
  std::vector<std::size_t> freeColors;
  std::int64_t left = total;

  for (std::size_t index = 0; index < demands.size(); ++index) {
    const Demand& demand = demands[index];
    if (demand.open) {
      freeColors.push_back(index);
    } else if (demand.limitSum % unit == 0) {
      quota[index] = engine::Saturate(demand.limitSum);
      left -= demand.limitSum;
    } else {
      engine::LogError("Màu {0}: Tổng giới hạn {1} không chia hết cho {2}", colorIndexesUsed[index],
                       demand.limitSum, unit);
      return {};
    }
  }
  if (left < 0) {
    engine::LogError("Tổng giới hạn vượt quá tổng số người!");
    return {};
  }

  for (std::size_t index : freeColors) {
    const int color = colorIndexesUsed[index];
    const int preset = IsColor(color) ? presetHumanColors[color] : 0;
    const std::int64_t least = std::max({1, demands[index].largestLimit, preset});
    quota[index] = engine::Saturate((least + unit - 1) / unit * unit);
    left -= quota[index];
  }
  for (; left > 0 && !freeColors.empty(); left -= unit) quota[random.Pick(freeColors)] += unit;
  return quota;
}

}  // namespace solver
