/*
 * Places randomly chosen shapes on a private copy of the board, drawing again after a miss until
 * its tries run out. All placing goes through one routine that keeps the cells, the people per
 * colour and the list of new groups in step. Taking back walks that list from its end to a mark
 * that the caller can move forward, and reverses all three.
 */
#include "solver/group_generator.h"

#include <algorithm>

#include "engine/core/random.h"
#include "solver/polyomino_shapes.h"

namespace solver {
namespace {

constexpr int kTriesAtAnchor = 50;

// Shapes are laid out in blocks of two by two cells: block (3, 1) starts at cell (6, 2).
GridPoint BlocksToCells(GridPoint blocks) { return {2 * blocks.x, 2 * blocks.y}; }

}  // namespace

GroupGenerator::GroupGenerator(MapData map, std::vector<int> colorsUsed, const ColorCounts& people,
                               engine::Random& random)
    : map_(std::move(map)), colorsUsed_(std::move(colorsUsed)), people_(people), random_(random) {}

bool GroupGenerator::AutoCreateGroupHuman(int avaSize, const std::vector<int>& split, int tries) {
  bool placedAny = false;
  for (std::size_t index = 0; index < colorsUsed_.size(); ++index) {
    bool placed = false;
    for (int attempt = 0; attempt < tries && !placed; ++attempt) {
      const GridPoint block{random_.Range(0, map_.sizeX / 2), random_.Range(0, map_.sizeY / 2)};
      placed =
          TryPlaceShape(BlocksToCells(block), DrawSize(avaSize), colorsUsed_[index], split[index]);
    }
    placedAny |= placed;
  }
  return placedAny;
}

bool GroupGenerator::TryFillHuman(GridPoint anchor, int avaSize, const std::vector<int>& split) {
  if (avaSize == 0) return true;
  if (colorsUsed_.empty()) return false;
  for (int attempt = 0; attempt < kTriesAtAnchor; ++attempt) {
    const int blocks = DrawSize(avaSize);
    const int index = random_.Range(0, static_cast<int>(colorsUsed_.size()));
    if (TryPlaceShape(anchor, blocks, colorsUsed_[index], split[index])) return true;
  }
  return false;
}

bool GroupGenerator::TryPlaceObjectToCell(GridPoint anchor,
                                          std::span<const GridPoint> boxObject) const {
  const auto isFree = [&](GridPoint offset) {
    return map_.InBoundCheck(anchor + offset) && map_.At(anchor + offset).IsEmpty();
  };
  if (!isFree({0, 0})) return false;
  if (boxObject.empty()) return true;
  // Counted from the far edges: on a board 8 wide, x = 3 leaves 5 cells and is refused. An empty
  // footprint has returned above and skips this test.
  const bool isOnLattice = (map_.sizeX - anchor.x) % 2 == 0 && (map_.sizeY - anchor.y) % 2 == 0;
  return isOnLattice && std::ranges::all_of(boxObject, isFree);
}

void GroupGenerator::BackToBackUpAuto() {
  for (; groups_.size() > committed_; groups_.pop_back()) {
    const level::GroupHumanJson& group = groups_.back();
    people_[group.ColorIdGroup] -= level::kHumansPerGroup;
    for (GridPoint pos : BlockAt({group.indexX, group.indexY})) map_.At(pos) = {};
  }
}

void GroupGenerator::RemoveCells() {
  committed_ = 0;
  BackToBackUpAuto();
}

int GroupGenerator::DrawSize(int avaSize) {
  const int size = std::clamp(avaSize, 0, kShapeClassCount);
  // The upper bound is exclusive: 3 gives 2 or 3, while 1 gives 0 or 1, and a draw of 0 is a
  // wasted try.
  return random_.Range(std::max(0, size - 1), std::min(size + 1, kShapeClassCount));
}

bool GroupGenerator::TryPlaceShape(GridPoint anchor, int blocks, int color, int quota) {
  // Trims the shape to what the colour still lacks: with groups of four, a quota of 24 and 16
  // people present allow 2 blocks. A colour at its quota gets none.
  blocks = std::min(blocks, (quota - people_[color]) / level::kHumansPerGroup);
  if (blocks <= 0) return false;
  const Shape& shape = random_.Pick(AllShapes()[blocks - 1]);
  // Every block is tested before the first is written, so a miss leaves nothing to undo.
  const bool fits = std::ranges::all_of(shape, [&](GridPoint offset) {
    return TryPlaceObjectToCell(anchor + BlocksToCells(offset), level::boxObject2x2);
  });
  if (!fits) return false;

  for (GridPoint offset : shape) {
    const GridPoint pivot = anchor + BlocksToCells(offset);
    map_.PlaceGroup(pivot, SpecialType::None, color);
    groups_.push_back({.ColorIdGroup = color, .indexX = pivot.x, .indexY = pivot.y});
    people_[color] += level::kHumansPerGroup;
  }
  return true;
}

}  // namespace solver
