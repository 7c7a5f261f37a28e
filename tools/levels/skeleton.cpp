#include "levels/skeleton.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

#include "level/blocks.h"

namespace levels {
namespace {

using level::LevelDataJson;

/// Colour ids, at random from the seven.
std::vector<int> DrawColours(int count, engine::Random& random) {
  std::vector<int> all(level::kColorCount);
  std::iota(all.begin(), all.end(), 0);
  random.Shuffle(all);
  all.resize(count);
  return all;
}

/// Blocks of the grid in an order that wanders from neighbour to neighbour, so that runs of one
/// colour become clusters.
std::vector<std::pair<int, int>> WanderingOrder(const Design& design, engine::Random& random) {
  std::vector<std::pair<int, int>> order;
  std::vector<bool> seen(design.blocks.size());
  std::vector<std::pair<int, int>> starts;
  for (int y = 0; y < design.height; ++y) {
    for (int x = 0; x < design.width; ++x) {
      if (design.At(x, y) == Block::Fill) starts.emplace_back(x, y);
    }
  }
  random.Shuffle(starts);
  for (const auto& start : starts) {
    std::vector<std::pair<int, int>> stack{start};
    while (!stack.empty()) {
      const auto [x, y] = stack.back();
      stack.pop_back();
      if (seen[y * design.width + x]) continue;
      seen[y * design.width + x] = true;
      order.emplace_back(x, y);
      std::array<std::pair<int, int>, 4> next{{{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}};
      random.Shuffle(next);
      for (const auto& [nx, ny] : next) {
        if (design.Contains(nx, ny) && design.At(nx, ny) == Block::Fill &&
            !seen[ny * design.width + nx]) {
          stack.emplace_back(nx, ny);
        }
      }
    }
  }
  return order;
}

/// Puts a tunnel on a block beside free ground, facing it. Its groups come out of the quota.
bool PlaceTunnel(Skeleton& skeleton, engine::Random& random) {
  Design& design = skeleton.design;
  std::vector<std::tuple<int, int, int>> spots;
  constexpr std::array<std::pair<int, int>, 4> kDirections{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
  for (int y = 0; y < design.height; ++y) {
    for (int x = 0; x < design.width; ++x) {
      if (design.At(x, y) != Block::Fill) continue;
      for (int d = 0; d < 4; ++d) {
        const int ex = x + kDirections[d].first;
        const int ey = y + kDirections[d].second;
        if (design.Contains(ex, ey) && design.At(ex, ey) == Block::Fill)
          spots.emplace_back(x, y, d);
      }
    }
  }
  if (spots.empty()) return false;
  const auto [x, y, d] = random.Pick(spots);
  design.At(x, y) = Block::Tunnel;
  // Its mouth stays clear, so that the first group steps out at once.
  design.At(x + kDirections[d].first, y + kDirections[d].second) = Block::Free;
  level::TunnelJson tunnel{.indexX = 2 * x, .indexY = 2 * y, .DirectTunnel = d};
  for (int i = random.Range(2, 5); i > 0; --i) {
    tunnel.listColorIdGroupMan.push_back(random.Pick(skeleton.colours));
  }
  skeleton.record.listTunnels.push_back(tunnel);
  return true;
}

/// Runs of one colour along a wandering path; the ground left over stays free, scattered.
bool PaintWandering(Skeleton& skeleton, int cluster, engine::Random& random) {
  LevelDataJson& record = skeleton.record;
  std::vector<int> runs;
  std::array<int, level::kColorCount> left = skeleton.quota;
  int total = std::accumulate(left.begin(), left.end(), 0);
  while (total > 0) {
    std::vector<int> open;
    for (int colour : skeleton.colours) {
      if (left[colour] > 0) open.push_back(colour);
    }
    const int colour = random.Pick(open);
    const int length = std::min(left[colour], random.Range(1, cluster + 1));
    runs.insert(runs.end(), length, colour);
    left[colour] -= length;
    total -= length;
  }
  const std::vector<std::pair<int, int>> order = WanderingOrder(skeleton.design, random);
  // The free blocks are scattered rather than all at the end of the path.
  std::vector<bool> isFree(order.size());
  for (int spare = static_cast<int>(order.size() - runs.size()); spare > 0; --spare) {
    isFree[random.Range(0, static_cast<int>(order.size()))] = true;
  }
  int placed = 0;
  for (std::size_t i = 0; i < order.size() && placed < std::ssize(runs); ++i) {
    if (isFree[i] && std::ssize(order) - static_cast<int>(i) > std::ssize(runs) - placed) {
      skeleton.design.At(order[i].first, order[i].second) = Block::Free;
      continue;
    }
    const auto [x, y] = order[i];
    record.ListGroupHuman.push_back(
        {.ColorIdGroup = runs[placed++], .indexX = 2 * x, .indexY = 2 * y});
  }
  return placed == std::ssize(runs);
}

/// Colours in mirror image: each block takes the colour of its mirror block, in runs along a
/// wandering path, and the free ground is mirrored too. A colour with an odd count, or ground that
/// is not itself mirrored, leaves a few blocks unpaired. False when the free ground cannot be
/// mirrored.
bool PaintMirrored(Skeleton& skeleton, int cluster, engine::Random& random) {
  Design& design = skeleton.design;
  // A block with its mirror image, or a block alone: on the middle line or with no mirror ground.
  std::vector<std::vector<std::pair<int, int>>> units;
  for (const auto& [x, y] : WanderingOrder(design, random)) {
    const int mirror = design.width - 1 - x;
    const bool hasMirror = mirror != x && design.At(mirror, y) == Block::Fill;
    if (hasMirror && mirror < x) continue;
    units.push_back({{x, y}});
    if (hasMirror) units.back().emplace_back(mirror, y);
  }
  std::array<int, level::kColorCount> left = skeleton.quota;
  int spare = design.Count(Block::Fill) - std::accumulate(left.begin(), left.end(), 0);
  std::vector<bool> isFree(units.size());
  std::vector<int> picks(units.size());
  std::iota(picks.begin(), picks.end(), 0);
  random.Shuffle(picks);
  for (int pass = 0; pass < 2; ++pass) {
    for (int at : picks) {
      const int size = static_cast<int>(units[at].size());
      // Pairs first, so that an odd block left over goes to a block alone.
      if (!isFree[at] && size <= spare && (pass == 1 || size == 2)) {
        isFree[at] = true;
        spare -= size;
      }
    }
  }
  if (spare != 0) return false;

  int current = -1;
  int run = 0;
  const auto paint = [&](std::pair<int, int> block, int colour) {
    skeleton.record.ListGroupHuman.push_back(
        {.ColorIdGroup = colour, .indexX = 2 * block.first, .indexY = 2 * block.second});
    --left[colour];
  };
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (isFree[i]) {
      for (const auto& [x, y] : units[i]) design.At(x, y) = Block::Free;
      continue;
    }
    const int size = static_cast<int>(units[i].size());
    const bool keeps = current >= 0 && run > 0 && left[current] >= size &&
                       (size == 2 || left[current] % 2 == 1 || run > 1);
    if (!keeps) {
      // A block alone prefers a colour that an odd count would otherwise leave unpaired.
      std::vector<int> fitting;
      std::vector<int> odd;
      for (int colour : skeleton.colours) {
        if (left[colour] >= size) fitting.push_back(colour);
        if (left[colour] % 2 == 1) odd.push_back(colour);
      }
      if (size == 1 && !odd.empty()) fitting = odd;
      if (fitting.empty()) {
        // Only single groups are left: the pair takes two colours.
        for (const auto& block : units[i]) {
          std::vector<int> any;
          for (int colour : skeleton.colours) {
            if (left[colour] > 0) any.push_back(colour);
          }
          if (any.empty()) return false;
          paint(block, random.Pick(any));
        }
        current = -1;
        continue;
      }
      current = random.Pick(fitting);
      run = random.Range(1, cluster + 1);
    }
    for (const auto& block : units[i]) paint(block, current);
    --run;
  }
  return std::ranges::all_of(left, [](int count) { return count == 0; });
}

}  // namespace

std::optional<Skeleton> DrawSkeleton(const LevelPlan& wanted, const std::string& style,
                                     engine::Random& random) {
  const bool withObstacles = wanted.level >= 3;
  std::optional<Design> design =
      DrawDesign(style, wanted.width, wanted.height, wanted.holes, withObstacles, random);
  if (!design) return std::nullopt;
  Skeleton skeleton{*design, {}, DrawColours(wanted.colours, random), {}};
  LevelDataJson& record = skeleton.record;
  record.Difficult = wanted.grade;
  record.SizeX = 2 * wanted.width;
  record.SizeY = 2 * wanted.height;

  // Every colour has a hole; the other holes repeat colours.
  std::vector<int> holeColours = skeleton.colours;
  while (std::ssize(holeColours) < wanted.holes)
    holeColours.push_back(random.Pick(skeleton.colours));
  random.Shuffle(holeColours);
  for (int i = 0; i < wanted.holes; ++i) {
    const auto [x, y] = skeleton.design.holes[i];
    record.listHoles.push_back({.indexX = 2 * x,
                                .indexY = 2 * y,
                                .ColorIdHole = holeColours[i],
                                .indexInListHole = i,
                                .KeyHole = level::kNoKey});
  }
  for (int y = 0; y < wanted.height; ++y) {
    for (int x = 0; x < wanted.width; ++x) {
      if (skeleton.design.At(x, y) == Block::Obstacle) {
        record.listObstacles.push_back({2 * x, 2 * y});
      }
    }
  }
  if (wanted.Has(Feature::Tunnel) && !PlaceTunnel(skeleton, random)) return std::nullopt;

  // Quotas: whole cups for each colour, as even as the ground allows.
  const int ground = skeleton.design.Count(Block::Fill);
  int inTunnels = 0;
  for (const auto& tunnel : record.listTunnels) {
    inTunnels += static_cast<int>(tunnel.listColorIdGroupMan.size());
  }
  const int cups = (ground + inTunnels) / level::kHumansPerGroup;
  if (cups < wanted.colours) return std::nullopt;
  for (int colour : skeleton.colours) skeleton.quota[colour] = 4;
  for (int extra = cups - wanted.colours; extra > 0; --extra) {
    skeleton.quota[random.Pick(skeleton.colours)] += 4;
  }
  for (const auto& tunnel : record.listTunnels) {
    for (int colour : tunnel.listColorIdGroupMan) {
      if (--skeleton.quota[colour] < 0) return std::nullopt;
    }
  }

  // Designed layouts are coloured in mirror image, also when their ground gave way to open ground;
  // a planned open board, and any that cannot be, at random.
  const Design unpainted = skeleton.design;
  const bool isMirrored = (style != "open" || (wanted.isGroundEased && wanted.style != "open")) &&
                          PaintMirrored(skeleton, wanted.cluster, random);
  if (!isMirrored) {
    skeleton.design = unpainted;
    record.ListGroupHuman.clear();
    if (!PaintWandering(skeleton, wanted.cluster, random)) return std::nullopt;
  }
  std::ranges::stable_sort(record.ListGroupHuman, {}, [](const level::GroupHumanJson& group) {
    return std::pair(-group.indexY, group.indexX);
  });
  for (int i = 0; i < std::ssize(record.ListGroupHuman); ++i) {
    record.ListGroupHuman[i].indexInListGroupHuman = i;
  }
  return skeleton;
}

}  // namespace levels
