#pragma once

#include <string>
#include <vector>

#include "level/level_json.h"

namespace support {

/// A level from a drawing with one character per 2x2 block, the top row first: '.' is free, '#' an
/// obstacle, a digit a group of that colour, and a square of four letters a hole, 'A' for colour 0.
/// Objects are listed in reading order. `columns` has one digit per cup, the front one first.
inline level::LevelDataJson DrawnLevel(std::vector<std::string> rows,
                                       const std::vector<std::string>& columns = {}) {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows.front().size());
  level::LevelDataJson data{.SizeX = 2 * width, .SizeY = 2 * height};
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const char block = rows[row][column];
      const int x = 2 * column;
      const int y = 2 * (height - 1 - row);
      if (block == '#') {
        data.listObstacles.push_back({x, y});
      } else if (block >= 'A') {
        data.listHoles.push_back({.indexX = x,
                                  .indexY = y - 2,
                                  .ColorIdHole = block - 'A',
                                  .indexInListHole = static_cast<int>(data.listHoles.size()),
                                  .KeyHole = level::kNoKey});
        rows[row].replace(column, 2, "..");
        rows[row + 1].replace(column, 2, "..");
      } else if (block != '.') {
        data.ListGroupHuman.push_back({.ColorIdGroup = block - '0', .indexX = x, .indexY = y});
      }
    }
  }
  for (const std::string& cups : columns) {
    auto& column = data.ListVerticalHoleExitJsons.emplace_back().ListHoleExitJson;
    for (char color : cups) column.push_back({color - '0'});
  }
  return data;
}

}  // namespace support
