#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "level/blocks.h"
#include "level/level_json.h"

// What stands on the solver's board. A `pivot` is the lower-left cell of a block.
namespace solver {

using level::GridPoint;

/// The solver accepts the colours from 0 up to, but not including, this one.
inline constexpr int kColorLimit = 8;
/// A counter, colour or index that an object does not have.
inline constexpr int kNone = -1;
inline constexpr int kMaxHumansPerMove = 32;

constexpr bool IsColor(int color) { return color >= 0 && color < kColorLimit; }

/// Up, right, down, left: the order in which a cell's neighbours are examined.
inline constexpr std::array<GridPoint, 4> directions{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

/// The four cells of a group, in the order in which a hole takes them.
using Block = std::array<GridPoint, 4>;

/// The cells that a table of offsets covers from `pivot`.
template <std::size_t N>
constexpr std::array<GridPoint, N> Footprint(GridPoint pivot, std::array<GridPoint, N> offsets) {
  for (GridPoint& offset : offsets) offset = offset + pivot;
  return offsets;
}

constexpr Block BlockAt(GridPoint pivot) { return Footprint(pivot, level::boxObject2x2); }

enum class TypeCell : std::uint8_t { CellNone, CellHuman, CellHole, CellObstacle, CellTunnel };

enum class SpecialType : std::uint8_t {
  None,
  HiddenHuman,
  FrozenHuman,
  VIPHuman,
  GridHuman,
  /// The exit block of a tunnel that still holds groups, empty or not.
  TunnelLock,
  /// A group that leaves an obstacle behind.
  BoxHuman,
};

struct Cell {
  TypeCell cellType = TypeCell::CellNone;
  /// Stays on the cell when its person leaves.
  SpecialType spType = SpecialType::None;
  /// A group's colour. For a hole, a tunnel, or a group still hidden or frozen: its record's index.
  int cellValue = 0;
  Block humanGroup{};

  bool IsHole() const { return cellType == TypeCell::CellHole; }
  bool IsHuman() const { return cellType == TypeCell::CellHuman; }
  bool IsHiddenHuman() const { return IsHuman() && spType == SpecialType::HiddenHuman; }
  bool IsFrozenHuman() const { return IsHuman() && spType == SpecialType::FrozenHuman; }
  bool IsVIPHuman() const { return IsHuman() && spType == SpecialType::VIPHuman; }
  bool IsBoxHuman() const { return IsHuman() && spType == SpecialType::BoxHuman; }
  /// A person whom a hole may take.
  bool IsColorHuman() const { return IsHuman() && !IsHiddenHuman() && !IsFrozenHuman(); }
  bool IsEmpty() const { return cellType == TypeCell::CellNone && !IsEmptyLockTunnel(); }
  bool IsEmptyLockTunnel() const {
    return cellType == TypeCell::CellNone && spType == SpecialType::TunnelLock;
  }

  /// The cell's share of the board hash: its kinds, but not its value.
  std::uint32_t HashValue() const {
    return static_cast<std::uint32_t>(cellType) << 24 | static_cast<std::uint32_t>(spType) << 16;
  }

  void Set(TypeCell type, SpecialType special, int value) {
    cellType = type;
    Set(special, value);
  }
  void Set(SpecialType special, int value) {
    spType = special;
    cellValue = value;
  }

  bool operator==(const Cell&) const = default;
};

struct Hole {
  GridPoint pivot;
  /// On a layered hole, the upper layer's colour.
  int color = 0;
  /// The people that a closed hole, or an upper layer, may still take.
  int limit = kNone;
  int bottomLayerColor = kNone;
  bool isLocking = false;
  /// The index of the hole whose lock this one opens.
  int holeKey = kNone;
  /// The move by which the hole's colour must have left the board.
  int bombCount = kNone;
  /// The people who must have been taken before the hole may be used.
  int frozenCount = kNone;

  std::array<GridPoint, 16> HoleCells() const { return Footprint(pivot, level::boxObject4x4); }
  bool IsClosedHole() const { return limit >= 0; }
  bool IsLayerHole() const { return limit >= 0 && bottomLayerColor >= 0; }
  bool IsLayerUsedUp() const { return IsLayerHole() && limit == 0; }
  bool IsHoldingKey() const { return holeKey != kNone; }
  bool IsBombHole() const { return bombCount >= 0; }
  bool CheckFrozen(int dropped) const { return dropped < frozenCount; }
  /// The colour that the hole takes now.
  int GetColor() const { return IsLayerUsedUp() ? bottomLayerColor : color; }
  /// The most people that the next move may take.
  int ReceiveLimit() const {
    if (!IsClosedHole() || IsLayerUsedUp()) return kMaxHumansPerMove;
    return std::min(limit, kMaxHumansPerMove);
  }

  bool operator==(const Hole&) const = default;
};

/// A group that no hole can take until a neighbouring cell is emptied.
struct HiddenHuman {
  GridPoint pivot;
  int color = 0;
  bool isHiding = true;

  bool operator==(const HiddenHuman&) const = default;
};

/// A group that thaws once `unlockCount` people have been taken.
struct FrozenHuman {
  GridPoint pivot;
  int color = 0;
  int unlockCount = 0;
  bool isFrozen = true;

  bool operator==(const FrozenHuman&) const = default;
};

/// A colour-flip block: once its first group is taken, one of `color` takes its place.
struct GridHuman {
  GridPoint pivot;
  int color = 0;
  bool reveal = false;

  bool operator==(const GridHuman&) const = default;
};

/// A group that must be taken within `limit` moves.
struct VIPHuman {
  GridPoint pivot;
  int color = 0;
  int limit = kNone;

  bool operator==(const VIPHuman&) const = default;
};

struct Tunnel {
  GridPoint pivot;
  /// The exit block, onto which the groups are released.
  GridPoint spacePivot;
  /// The colours of its groups, in order.
  std::vector<int> humans;
  /// How many of them have been released.
  int usingIndex = 0;

  bool IsEmpty() const { return usingIndex == std::ssize(humans); }

  bool operator==(const Tunnel&) const = default;
};

}  // namespace solver
