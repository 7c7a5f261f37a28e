#pragma once

#include "engine/graphics/text.h"

namespace board {

/// The bomb on a hole, ringed in the colour that defuses it. It throbs over its last moves.
class BombView final : public engine::Component {
 public:
  BombView(engine::Node& node, int colorId, int count);

  void Tick(int count);
  void Defuse();

 private:
  void ShowCount(int count);

  engine::Node& ball_;
  engine::Node& border_;
  engine::Node& spark_;
  engine::Text& text_;
  engine::Component& throb_;
  engine::Task punch_;
};

}  // namespace board
