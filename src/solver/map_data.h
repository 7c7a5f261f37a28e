#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/exit_area.h"
#include "solver/records.h"

namespace solver {

/// The solver's board: a plain value, made by `ConvertData` and played by the moves of `moves.h`.
struct MapData {
  MapData(int width, int height);

  int sizeX;
  int sizeY;
  /// Row by row, from the bottom.
  std::vector<Cell> cellMatrix;
  std::vector<Hole> holeList;
  std::vector<HiddenHuman> hiddenHumanList;
  std::vector<FrozenHuman> frozenHumanList;
  std::vector<VIPHuman> vipHumanList;
  std::vector<GridHuman> gridHumans;
  std::vector<Tunnel> tunnelList;
  ExitArea exits;

  bool InBoundCheck(GridPoint pos) const {
    return pos.x >= 0 && pos.x < sizeX && pos.y >= 0 && pos.y < sizeY;
  }
  int IndexOf(GridPoint pos) const { return pos.y * sizeX + pos.x; }
  Cell& At(GridPoint pos) { return cellMatrix[IndexOf(pos)]; }
  const Cell& At(GridPoint pos) const { return cellMatrix[IndexOf(pos)]; }
  int HoleCount() const { return static_cast<int>(holeList.size()); }
  int GetHoleColor(int holeIndex) const { return holeList[holeIndex].GetColor(); }
  /// The colour that the hole standing on `holeCell` takes now.
  int GetHoleColor(const Cell& holeCell) const { return GetHoleColor(holeCell.cellValue); }

  /// Puts a group on the block at `pivot`, which must lie inside the board.
  void PlaceGroup(GridPoint pivot, SpecialType special, int value);

  /// The people that a tap on the hole would take now, in the order in which a flood from the hole
  /// reaches them. `validDebug` logs every cell that the flood examines.
  std::vector<GridPoint> ValidPath(int holeIndex, bool validDebug = false) const;
  /// The people whom a hole could take, by colour, wherever they stand.
  using Takeable = std::array<int, kColorLimit>;
  Takeable CountTakeable() const;
  /// The same list as `ValidPath`, found sooner by a flood that knows how many people of its colour
  /// there are: those of `CountTakeable` for this board.
  std::vector<GridPoint> ValidPath(int holeIndex, const Takeable& takeable) const;
  /// The holes that can reach somebody, in ascending order.
  std::vector<int> AllValidPathCount() const;

  /// Whether nobody is left on a cell or in a tunnel. The cups are not looked at.
  bool IsWin() const;
  /// A hash of the kinds of the cells and of each tunnel's progress. Colours, counters, cups and
  /// slots are left out, so that the search treats all boards of one layout as one.
  std::uint64_t HashState() const;
  /// The number of empty cells.
  int GetSpaceInMap() const;
  /// Width, height, groups that a hole may take, and tunnels.
  std::string ToString() const;

  bool operator==(const MapData&) const = default;
};

}  // namespace solver
