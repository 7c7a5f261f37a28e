#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "level/blocks.h"

namespace board {

class GroupHuman;
struct Hole;

using level::GridPoint;

/// One cell in the grid's own units, in which every piece is drawn.
inline constexpr engine::Vec2 kCellSize{56, 46};
/// The cost of a cell that the path search has not reached.
inline constexpr int kUnreached = 1000;

enum class TypeCell { CellNone, CellHuman, CellHole, CellObstacle, CellTunnel };

struct Cell {
  GridPoint index;
  TypeCell typeCell = TypeCell::CellNone;
  GroupHuman* groupHumanOnCell = nullptr;
  Hole* holeOnCell = nullptr;
  /// In front of a tunnel that still holds groups: a path may end here, but not pass through.
  bool isCellLockedTunnel = false;

  /// What the last path search found: the steps to the hole, and the next cell on the way.
  int cellCost = kUnreached;
  const Cell* LinkCell = nullptr;

  bool IsFree() const { return typeCell == TypeCell::CellNone; }
  void Free() {
    typeCell = TypeCell::CellNone;
    groupHumanOnCell = nullptr;
    holeOnCell = nullptr;
  }
};

/// The order in which every search looks at a cell's neighbours, and so breaks its ties.
inline constexpr std::array<GridPoint, 4> kSearchDirections{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

/// How large a cell is in the world, for a screen of that width over height. Speeds are given in
/// world units, so fruit cross a large board's small cells faster.
float RatioMap(int sizeX, int sizeY, float aspect);

/// The cells of a board. They keep their addresses for as long as it lives.
class Grid {
 public:
  Grid(int sizeX, int sizeY, float ratioMap);
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;

  int SizeX() const { return sizeX_; }
  int SizeY() const { return sizeY_; }
  std::span<Cell> Cells() { return cells_; }
  /// Room for a search to queue every cell, made with the grid so that a tap allocates none.
  std::vector<const Cell*>& SearchQueue() { return searchQueue_; }
  /// Null off the grid.
  Cell* At(GridPoint index) { return Contains(index) ? &cells_[IndexOf(index)] : nullptr; }
  const Cell* At(GridPoint index) const {
    return Contains(index) ? &cells_[IndexOf(index)] : nullptr;
  }

  /// Whether a group or a hole fits: on the even lattice, counted from the right and the top, and
  /// on free cells. A tunnel counts as room, since its next group waits in it.
  bool TryPlaceObjectToCell(GridPoint anchor, std::span<const GridPoint> boxObject) const;
  /// Whether all cells of the block exist and are free.
  bool TryPlaceObstacle(GridPoint anchor, std::span<const GridPoint> boxObject) const;

  // In the grid's own units, around its middle.
  engine::Vec2 Extent() const;
  engine::Vec2 PositionOf(GridPoint index) const;
  /// The middle of a square block with so many cells to a side.
  engine::Vec2 CenterOf(GridPoint anchor, int side) const;
  const Cell* CellAt(engine::Vec2 position) const;

  float UnitsPerWorldUnit() const;
  /// The mean distance between neighbouring cells, in world units.
  float AverageDistanceCell() const;
  /// How long a character is expected to walk from one cell to the next.
  float SecondsPerCell() const;

 private:
  bool Contains(GridPoint index) const {
    return index.x >= 0 && index.x < sizeX_ && index.y >= 0 && index.y < sizeY_;
  }
  int IndexOf(GridPoint index) const { return index.y * sizeX_ + index.x; }

  int sizeX_;
  int sizeY_;
  float ratioMap_;
  std::vector<Cell> cells_;
  std::vector<const Cell*> searchQueue_;
};

}  // namespace board
