#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "level/level_json.h"

// The shape of a board before its groups: holes, obstacles, and the ground that stays free.
namespace levels {

enum class Block : char {
  Fill = 'g',  ///< for a group
  Hole = 'H',
  Obstacle = '#',
  Free = '.',  ///< kept free, as a corridor or a picture
  Tunnel = 'T',
};

/// A board in 2x2 blocks; block (x, y) is the cells from (2x, 2y), row 0 at the bottom.
struct Design {
  int width = 0;
  int height = 0;
  std::vector<Block> blocks;
  /// Anchors of the holes, in blocks.
  std::vector<std::pair<int, int>> holes;

  Block& At(int x, int y) { return blocks[y * width + x]; }
  Block At(int x, int y) const { return blocks[y * width + x]; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  int Count(Block kind) const;
  /// Whether the ground (neither hole nor obstacle) is all of one piece, and every hole borders it.
  bool IsConnected() const;
};

/// A board of that style, symmetric where the style is, with `holes` holes spread over it.
/// `withObstacles` is false on the first levels. Nothing after too many failed draws.
std::optional<Design> DrawDesign(const std::string& style, int width, int height, int holes,
                                 bool withObstacles, engine::Random& random);

}  // namespace levels
