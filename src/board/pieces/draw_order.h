#pragma once

// What draws over what on the grid, from the back.
namespace board::draw_order {

inline constexpr int kFloor = -1000;
inline constexpr int kHole = -900;
/// Lower rows stand in front; the odd orders between them are for what covers a piece.
constexpr int OfRow(int row) { return -2 * row; }
/// Counters stay readable, and draw together in one batch.
inline constexpr int kMarker = 100;
inline constexpr int kLabel = 101;
inline constexpr int kBooster = 200;
constexpr int OfWalker(int row) { return 600 + OfRow(row); }
inline constexpr int kFront = 1000;

}  // namespace board::draw_order
