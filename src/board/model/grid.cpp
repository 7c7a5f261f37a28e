/*
 * Builds a board's cells, tells whether a piece's block fits on them, and converts between cell
 * indices, the grid's own units and world units. The grid's units have their origin in the middle
 * of the board and a fixed cell size; the ratio given to the constructor matters just for lengths
 * in world units. The placement tests change nothing, so a cell stays free until a piece marks it.
 */
#include "board/model/grid.h"

#include "engine/core/log.h"
#include "player/constants.h"

namespace board {
namespace {

using engine::Vec2;

// At a `ratioMap` of 1 a cell measures 0.56 by 0.46 world units.
constexpr float kUnitsPerWorldUnit = 100;

Vec2 ToVec2(GridPoint point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

bool RefuseOverhang() {
  engine::Log("khong du cho");
  return false;
}

}  // namespace

// A 20 by 20 board at an aspect of 0.46 starts at 7 / 20 = 0.35 and, being wide for its height,
// ends at 0.35 * 1.1 = 0.385.
float RatioMap(int sizeX, int sizeY, float aspect) {
  const auto columns = static_cast<float>(sizeX <= 12 ? sizeX + 2 : sizeX);
  float ratio = 0.35f / columns * 20;
  if (aspect < 0.37f) {
    engine::Log(" z folddd");
    ratio *= 0.7f;
  } else if (static_cast<float>(sizeX) / static_cast<float>(sizeY) >= 0.75f) {
    ratio *= aspect < 0.5f ? 1.1f : 1.18f;
  }
  if (sizeY >= 28) ratio *= sizeX >= 20 ? 1.075f : 0.9f;
  engine::Log("ti le map : {}", ratio);
  return ratio;
}

Grid::Grid(int sizeX, int sizeY, float ratioMap)
    : sizeX_(sizeX), sizeY_(sizeY), ratioMap_(ratioMap) {
  // The cells are stored row by row, as `IndexOf` counts them, and the vector does not grow
  // afterwards, which keeps the pointers from `At` valid.
  cells_.reserve(static_cast<std::size_t>(sizeX) * sizeY);
  for (int y = 0; y < sizeY; ++y) {
    for (int x = 0; x < sizeX; ++x) cells_.push_back({.index = {x, y}});
  }
  searchQueue_.reserve(cells_.size());
  const Vec2 step = kCellSize / UnitsPerWorldUnit();
  engine::Log("distance : {} ---  distance2 : {}", step.x, step.y);
}

bool Grid::TryPlaceObjectToCell(GridPoint anchor, std::span<const GridPoint> boxObject) const {
  if (!Contains(anchor)) return false;
  // On a grid 13 wide x must be odd: an anchor at 11 lets a block of two end flush with the last
  // column, 12.
  if ((sizeX_ - anchor.x) % 2 != 0 || (sizeY_ - anchor.y) % 2 != 0) {
    engine::Log("khong dat dc ");
    return false;
  }
  for (const GridPoint offset : boxObject) {
    const Cell* cell = At(anchor + offset);
    if (!cell) return RefuseOverhang();
    if (!cell->IsFree()) return cell->typeCell == TypeCell::CellTunnel;
  }
  return true;
}

bool Grid::TryPlaceObstacle(GridPoint anchor, std::span<const GridPoint> boxObject) const {
  if (!Contains(anchor)) return false;
  for (const GridPoint offset : boxObject) {
    const Cell* cell = At(anchor + offset);
    if (!cell) return RefuseOverhang();
    if (!cell->IsFree()) return false;
  }
  return true;
}

Vec2 Grid::Extent() const { return kCellSize * ToVec2({sizeX_, sizeY_}); }

Vec2 Grid::PositionOf(GridPoint index) const { return CenterOf(index, 1); }

Vec2 Grid::CenterOf(GridPoint anchor, int side) const {
  return kCellSize * (ToVec2(anchor) + ToVec2({side, side}) / 2) - Extent() / 2;
}

const Cell* Grid::CellAt(Vec2 position) const {
  // The casts below truncate towards zero, so without this test a point just left of the grid
  // would count as column 0.
  if (!engine::Rect::Around({}, Extent()).Contains(position)) return nullptr;
  const Vec2 fromCorner = position + Extent() / 2;
  return At(
      {static_cast<int>(fromCorner.x / kCellSize.x), static_cast<int>(fromCorner.y / kCellSize.y)});
}

float Grid::UnitsPerWorldUnit() const { return kUnitsPerWorldUnit / ratioMap_; }

float Grid::AverageDistanceCell() const {
  return (kCellSize.x + kCellSize.y) / 2 / UnitsPerWorldUnit();
}

float Grid::SecondsPerCell() const {
  return AverageDistanceCell() / player::CONSTANT::SpeedHumanMove;
}

}  // namespace board
