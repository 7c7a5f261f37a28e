#pragma once

#include <array>

#include "engine/graphics/particles.h"

namespace board {

/// The splash of a fruit in a blender. It plays when switched on, and switches itself off.
class FX_BloodVizezControl final : public engine::Component {
 public:
  explicit FX_BloodVizezControl(engine::Node& node);

  void SetColor(engine::Color color) { SetColor(color, color); }
  /// Each particle takes one of the two, or the blend halfway.
  void SetColor(engine::Color color1, engine::Color color2);
  /// Splashes again after the delay.
  void PlayPS(float timeDelay);

 private:
  std::array<engine::Particles*, 3> listPS_;
};

}  // namespace board
