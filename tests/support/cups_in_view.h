#pragma once

#include <algorithm>
#include <vector>

#include "board/exits/cup_vizez.h"
#include "board/exits/hole_exit.h"
#include "board/exits/vertical_hole_exit.h"
#include "engine/scene/node.h"

namespace support {

/// Drawn at full strength, from its middle to its rim, inside the rectangle of its column.
inline bool IsInView(const board::HoleExit& cup, const board::VerticalHoleExit& column) {
  constexpr float kRimAboveMiddle = 68;
  float opacity = 1;
  for (const engine::Node* node = &cup.GetNode(); node; node = node->Parent()) {
    opacity *= node->opacity;
  }
  const engine::Rect lane = column.GetNode().CanvasRect();
  const engine::Affine toCanvas = cup.GetNode().ToCanvas();
  return opacity > 0.9f && lane.Contains(toCanvas.origin) &&
         lane.Contains(toCanvas.Apply({0, kRimAboveMiddle}));
}

/// The tokens of fruit that are flying into the cup, or have landed in it.
inline int TokensIn(const board::HoleExit& cup) {
  return static_cast<int>(std::ranges::count_if(cup.GetNode().Children(), [](const auto& child) {
    return child->IsActive() && child->template Find<board::CupVizez>() != nullptr;
  }));
}

/// The columns of cups drawn under that node, left to right.
inline void FindColumns(const engine::Node& node, std::vector<board::VerticalHoleExit*>& columns) {
  if (auto* column = node.Find<board::VerticalHoleExit>()) columns.push_back(column);
  for (const auto& child : node.Children()) FindColumns(*child, columns);
}

}  // namespace support
