#pragma once

#include "engine/scene/node.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

struct LayoutSettings {
  /// Left to right, or top to bottom.
  Axis axis = Axis::Vertical;
  float spacing = 0;
  /// Before the first child and after the last.
  float padding = 0;
  /// With more than one, the children are dealt across so many lanes before the next step along
  /// the axis: a grid of cells as large as its largest child.
  int lanes = 1;
};

/// Places its node's active children one after the other by their `size`, centred across the axis,
/// and makes the node as long as they are; its pivot says which end stays put. It follows changes
/// by itself at the end of each frame.
class Layout final : public Component {
 public:
  Layout(Node& node, LayoutSettings settings) : Component(node), settings_(settings) {}

  /// At once, nested layouts first, for code that needs the positions in this frame.
  void Arrange();

 private:
  void LateUpdate() override { Arrange(); }

  LayoutSettings settings_;
};

}  // namespace engine
