#pragma once

#include "engine/graphics/graphic.h"

namespace board {

/// A line of juice that runs from one point of its node's space to another.
class LineWaterDrawer final : public engine::Component {
 public:
  explicit LineWaterDrawer(engine::Node& node);

  void SetColor(engine::Color color) { line_.color = color; }
  void StartDrawLine();

  engine::Vec2 pointA;
  engine::Vec2 pointB;

 private:
  engine::Polyline& line_;
  engine::Task drawing_;
};

}  // namespace board
