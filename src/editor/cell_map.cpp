/*
 * Works out what holds each cell of a level by stamping its lists onto one array, where the first
 * claim on a cell stands. The map is a picture of the data at construction and does not follow
 * later edits, so a caller that adds a piece needs a new map before testing the next. Cells off
 * the grid read as nothing, which the placement tests treat as not free.
 */
#include "editor/cell_map.h"

#include <algorithm>

#include "engine/core/log.h"

namespace editor {

GridPoint ExitAnchor(GridPoint anchor, int direction) {
  // An unknown direction gives the tunnel's own anchor. Its cells are already held when exits are
  // stamped, so such a tunnel locks nothing.
  if (direction < 0 || direction >= std::ssize(level::direction2spaces)) return anchor;
  return anchor + level::direction2spaces[direction];
}

GridPoint ExitAnchor(const level::TunnelJson& tunnel) {
  return ExitAnchor({tunnel.indexX, tunnel.indexY}, tunnel.DirectTunnel);
}

bool IsExitOnGrid(GridPoint exit, int sizeX, int sizeY) {
  // The anchor is the block's lowest cell on both axes: on a grid 10 wide, x = 8 covers 8 and 9,
  // while x = 9 would reach past the edge.
  return exit.x >= 0 && exit.y >= 0 && exit.x <= sizeX - 2 && exit.y <= sizeY - 2;
}

CellMap::CellMap(const level::LevelDataJson& data)
    : sizeX_(std::max(data.SizeX, 0)),
      sizeY_(std::max(data.SizeY, 0)),
      cells_(static_cast<std::size_t>(sizeX_) * sizeY_) {
  for (int i = 0; i < std::ssize(data.listHoles); ++i) {
    const auto& hole = data.listHoles[i];
    Stamp({hole.indexX, hole.indexY}, level::boxObject4x4, TypeCell::CellHole, i);
  }
  for (int i = 0; i < std::ssize(data.listObstacles); ++i) {
    const auto& obstacle = data.listObstacles[i];
    Stamp({obstacle.indexX, obstacle.indexY}, level::boxObject2x2, TypeCell::CellObstacle, i);
  }
  for (int i = 0; i < std::ssize(data.listTunnels); ++i) {
    const auto& tunnel = data.listTunnels[i];
    Stamp({tunnel.indexX, tunnel.indexY}, level::boxObject2x2, TypeCell::CellTunnel, i);
  }
  for (int i = 0; i < std::ssize(data.ListGroupHuman); ++i) {
    const auto& group = data.ListGroupHuman[i];
    Stamp({group.indexX, group.indexY}, level::boxObject2x2, TypeCell::CellHuman, i);
  }
  // A loop of its own, after the groups: stamped together with the tunnels, an exit would claim
  // its cells before a group that stands there.
  for (int i = 0; i < std::ssize(data.listTunnels); ++i) {
    const GridPoint exit = ExitAnchor(data.listTunnels[i]);
    if (IsExitOnGrid(exit, sizeX_, sizeY_)) {
      Stamp(exit, level::boxObject2x2, TypeCell::CellLockTunnel, i);
    }
  }
}

void CellMap::Stamp(GridPoint anchor, std::span<const GridPoint> box, TypeCell type, int index) {
  for (const GridPoint offset : box) {
    const GridPoint cell = anchor + offset;
    if (!Contains(cell)) continue;
    CellInfo& info = cells_[cell.y * sizeX_ + cell.x];
    if (info.IsFree()) info = {type, index};
  }
}

std::optional<CellInfo> CellMap::At(GridPoint cell) const {
  if (!Contains(cell)) return std::nullopt;
  return cells_[cell.y * sizeX_ + cell.x];
}

bool CellMap::TryPlaceObjectToCell(GridPoint anchor, std::span<const GridPoint> boxObject) const {
  // On a grid 11 wide the anchor's x must be odd: 11 - 9 = 2 passes, 11 - 8 = 3 does not.
  if ((sizeX_ - anchor.x) % 2 != 0 || (sizeY_ - anchor.y) % 2 != 0) return false;
  return IsFree(anchor, boxObject);
}

bool CellMap::TryPlaceObstacle(GridPoint anchor, std::span<const GridPoint> boxObject) const {
  // IsFree would refuse such a block too, so this test only adds the message. An overlap within
  // the grid is refused silently.
  if (!std::ranges::all_of(boxObject,
                           [&](GridPoint offset) { return Contains(anchor + offset); })) {
    engine::LogWarning("khong du cho");
    return false;
  }
  return IsFree(anchor, boxObject);
}

bool CellMap::IsFree(GridPoint anchor, std::span<const GridPoint> boxObject) const {
  return std::ranges::all_of(boxObject, [&](GridPoint offset) {
    const auto info = At(anchor + offset);
    return info && info->IsFree();
  });
}

}  // namespace editor
