/*
 * Walks the active children in order, adding up a length along the axis, and finally sets the
 * node's own size from it. Pointers to members choose x or y, so that rows and columns share the
 * same arithmetic.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

namespace engine {

void Layout::Arrange() {
  const bool isRow = settings_.axis == Axis::Horizontal;
  float Vec2::*const along = isRow ? &Vec2::x : &Vec2::y;
  float Vec2::*const across = isRow ? &Vec2::y : &Vec2::x;
  // Rows run to the right and stack their lanes downward; columns the other way round.
  const float forward = isRow ? 1 : -1;
  Node& node = GetNode();

  std::vector<Node*> children;
  Vec2 largest;
  for (const auto& child : node.Children()) {
    if (!child->IsActive()) continue;
    // First, because the nested layout sets the size that is read below.
    if (auto* nested = child->Find<Layout>()) nested->Arrange();
    children.push_back(child.get());
    largest = {std::max(largest.x, child->size.x), std::max(largest.y, child->size.y)};
  }

  const auto lanes = static_cast<std::size_t>(settings_.lanes);
  float length = settings_.padding;
  for (std::size_t i = 0; i < children.size(); ++i) {
    Node& child = *children[i];
    const float step = lanes > 1 ? largest.*along : child.size.*along;
    const float lane = static_cast<float>(i % lanes) - static_cast<float>(lanes - 1) / 2;
    Vec2 center;
    // Three children of 100 with padding 10, spacing 5 and one lane have their centres 60, 165 and
    // 270 from the start, and the node becomes 330 long.
    center.*along = forward * (length + step / 2);
    center.*across = -forward * lane * (largest.*across + settings_.spacing);
    child.anchorMin.*along = child.anchorMax.*along = isRow ? 0 : 1;
    child.position = center + child.size * (child.pivot - anchor::kCenter);

    const bool isLast = i + 1 == children.size();
    if (isLast || (i + 1) % lanes == 0) length += step + (isLast ? 0 : settings_.spacing);
  }

  node.size.*along = length + settings_.padding;
  // A node stretched across the axis keeps its size there.
  if (node.anchorMin.*across == node.anchorMax.*across) {
    const float breadth = (largest.*across + settings_.spacing) * static_cast<float>(lanes);
    node.size.*across = std::max(node.size.*across, breadth - settings_.spacing);
  }
}

}  // namespace engine
