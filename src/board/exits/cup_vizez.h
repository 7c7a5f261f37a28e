#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/particles.h"

namespace board {

/// The token of one blended character: it waits on a queue place, or pours itself into a cup.
class CupVizez final : public engine::Component {
 public:
  /// `poolParent` is where it returns when it is released.
  CupVizez(engine::Node& node, engine::Node& poolParent);

  /// Also makes it upright, invisible and of its natural size.
  void SetSpriteCupAndColorFX(int colorId);

  /// In place of whatever it was doing: after the delay it appears and moves to the point.
  void FlyTo(engine::Vec2 target, float scale, float seconds, float delay = 0);
  /// Leans towards the middle from its side, and drips until `Straighten` or `Release`.
  void Tilt(float degrees);
  void Straighten();
  /// Pours, fades and returns to the pool.
  engine::Routine RotateCup(bool right);
  void Release();

 private:
  engine::Node& poolParent_;
  engine::Image& fruit_;
  engine::Particles& pour_;
};

}  // namespace board
