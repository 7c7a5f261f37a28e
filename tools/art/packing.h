#pragma once

#include <vector>

namespace art {

struct Size {
  int width = 0;
  int height = 0;
};

struct Place {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct Packing {
  /// Each just large enough for what it holds.
  std::vector<Size> pages;
  /// In the order of the boxes.
  std::vector<Place> places;
};

/// Lays boxes on shelves, tallest first, on pages of at most `side` by `side`. No box may be
/// larger.
Packing Pack(const std::vector<Size>& boxes, int side);

}  // namespace art
