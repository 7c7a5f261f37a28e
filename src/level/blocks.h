#pragma once

#include <array>

// The shapes of the blocks that objects occupy on the grid, as offsets from their anchor cell.
namespace level {

/// A cell, or an offset between cells: x to the right, y upward.
struct GridPoint {
  int x = 0;
  int y = 0;

  auto operator<=>(const GridPoint&) const = default;
  constexpr GridPoint operator+(GridPoint other) const { return {x + other.x, y + other.y}; }
  constexpr GridPoint operator-(GridPoint other) const { return {x - other.x, y - other.y}; }
};

/// Numbered as a tunnel's `DirectTunnel` and as the entries of `direction2spaces`.
enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

/// A group, an obstacle or a tunnel; entry k is the cell of a group's character k.
inline constexpr std::array<GridPoint, 4> boxObject2x2{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

// clang-format off
/// A hole.
inline constexpr std::array<GridPoint, 16> boxObject4x4{{
    {0, 0}, {1, 0}, {2, 0}, {3, 0},
    {0, 1}, {1, 1}, {2, 1}, {3, 1},
    {0, 2}, {1, 2}, {2, 2}, {3, 2},
    {0, 3}, {1, 3}, {2, 3}, {3, 3}}};

/// The border cells of a hole, where its path search starts.
inline constexpr std::array<GridPoint, 12> boxObjectEdge4x4{{
    {0, 0}, {1, 0}, {2, 0}, {3, 0},
    {0, 1},                 {3, 1},
    {0, 2},                 {3, 2},
    {0, 3}, {1, 3}, {2, 3}, {3, 3}}};

/// The anchors of the twelve 2x2 blocks that ring a hole.
inline constexpr std::array<GridPoint, 12> BoxAroundHoleSpace2{{
    {-2,  4}, {0,  4}, {2,  4}, {4,  4},
    {-2,  2},                   {4,  2},
    {-2,  0},                   {4,  0},
    {-2, -2}, {0, -2}, {2, -2}, {4, -2}}};
// clang-format on

/// The neighbouring 2x2 block in each `Direction`.
inline constexpr std::array<GridPoint, 4> direction2spaces{{{0, 2}, {0, -2}, {-2, 0}, {2, 0}}};

}  // namespace level
