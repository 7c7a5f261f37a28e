/*
 * Builds the table of block shapes on the first call and hands out the same table from then on. It
 * starts from a single block, makes each next class by adding one block to the shapes of the last,
 * and ends with a hand-written class of six blocks. Growth reaches the same shape by several
 * routes, so shapes are brought to one form and a set drops the repeats.
 */
#include "solver/polyomino_shapes.h"

#include <algorithm>
#include <set>

#include "solver/records.h"

namespace solver {
namespace {

// Moves the smallest x and the smallest y to 0 and sorts the blocks, so that equal shapes compare
// equal: (0, 0), (-1, 0) becomes (0, 0), (1, 0). The shape must not be empty, as `min` needs an
// element.
Shape Normalised(Shape shape) {
  const GridPoint corner{std::ranges::min(shape, {}, &GridPoint::x).x,
                         std::ranges::min(shape, {}, &GridPoint::y).y};
  for (GridPoint& block : shape) block = block - corner;
  std::ranges::stable_sort(shape);
  return shape;
}

/// Every shape made by adding one block to one of `smaller`.
std::vector<Shape> Grown(const std::vector<Shape>& smaller) {
  std::set<Shape> grown;
  for (const Shape& shape : smaller) {
    for (GridPoint block : shape) {
      for (GridPoint direction : directions) {
        // A block already in the shape would be held twice.
        if (std::ranges::find(shape, block + direction) != shape.end()) continue;
        Shape larger = shape;
        larger.push_back(block + direction);
        grown.insert(Normalised(larger));
      }
    }
  }
  return {grown.begin(), grown.end()};
}

std::vector<Shape> Hexominoes() {
  return {
      // The rectangle.
      {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}},
      {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},
      // The U.
      {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 3}},
      {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {-1, 0}, {-1, 3}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {3, 1}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, -1}, {3, -1}},
      // The L with legs of four and three.
      {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}},
      {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {-1, 0}, {-2, 0}},
      {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}},
      {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {-1, 3}, {-2, 3}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {0, 2}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, -1}, {0, -2}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, -1}, {3, -2}},
  };
}

}  // namespace

const std::vector<std::vector<Shape>>& AllShapes() {
  static const auto table = [] {
    std::vector<std::vector<Shape>> classes;
    classes.push_back({Shape{GridPoint{0, 0}}});
    while (classes.size() < kShapeClassCount - 1) classes.push_back(Grown(classes.back()));
    // Added as written, without `Normalised`, so each first block stays at (0, 0).
    classes.push_back(Hexominoes());
    return classes;
  }();
  return table;
}

}  // namespace solver
