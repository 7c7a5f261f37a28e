#pragma once

#include <optional>
#include <span>
#include <vector>

#include "level/blocks.h"
#include "level/level_json.h"

namespace editor {

using level::GridPoint;

enum class TypeCell { CellNone, CellHuman, CellHole, CellObstacle, CellTunnel, CellLockTunnel };

/// What stands on one cell, and its position in the level's list of that kind (for a locked cell,
/// the tunnel's).
struct CellInfo {
  TypeCell typeCell = TypeCell::CellNone;
  int index = -1;

  bool IsFree() const { return typeCell == TypeCell::CellNone; }
};

/// Where a tunnel lets its groups out: the 2x2 block two cells away in its direction.
GridPoint ExitAnchor(const level::TunnelJson& tunnel);
GridPoint ExitAnchor(GridPoint anchor, int direction);
/// Whether an exit block lies wholly on a grid of that size.
bool IsExitOnGrid(GridPoint exit, int sizeX, int sizeY);

/// The cells of a level, worked out from its lists. Blocks are stamped holes first, then
/// obstacles, tunnels and groups; a block that overlaps one stamped before it, or leaves the grid,
/// claims only its free cells on the grid. A tunnel's exit locks only cells that nothing holds, so
/// a lock never overwrites a group.
class CellMap {
 public:
  explicit CellMap(const level::LevelDataJson& data);

  bool Contains(GridPoint cell) const {
    return cell.x >= 0 && cell.x < sizeX_ && cell.y >= 0 && cell.y < sizeY_;
  }
  /// Nothing off the grid.
  std::optional<CellInfo> At(GridPoint cell) const;

  /// Whether a group or a hole may have its anchor here: every cell free, and the anchor an even
  /// number of cells from the grid's right and top edges.
  bool TryPlaceObjectToCell(GridPoint anchor, std::span<const GridPoint> boxObject) const;
  /// The same without the rule of even distances: for obstacles, tunnels and exits. A block that
  /// would leave the grid logs "khong du cho".
  bool TryPlaceObstacle(GridPoint anchor, std::span<const GridPoint> boxObject) const;

 private:
  bool IsFree(GridPoint anchor, std::span<const GridPoint> boxObject) const;
  void Stamp(GridPoint anchor, std::span<const GridPoint> box, TypeCell type, int index);

  int sizeX_;
  int sizeY_;
  std::vector<CellInfo> cells_;
};

}  // namespace editor
