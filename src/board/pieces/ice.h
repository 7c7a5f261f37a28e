#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"

namespace board {

/// The ice on a group or a hole, which melts by a point for each character that moves.
class Ice final : public engine::Component {
 public:
  enum class Shape { Group, Hole };

  /// `count` is above 0.
  Ice(engine::Node& node, Shape shape, int count);

  int CountIce() const { return count_; }
  /// Melts `amount` points: the first at once, the others spread over `time`.
  engine::Routine MinusIce(int amount, float time);

 private:
  void UpdateTextCountIce();
  void Break();

  Shape shape_;
  int count_;
  engine::Image& block_;
  engine::Text& text_;
  engine::Task shiver_;
};

}  // namespace board
