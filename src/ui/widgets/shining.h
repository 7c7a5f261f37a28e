#pragma once

#include "engine/graphics/image.h"

namespace ui {

/// Sweeps a gleam over the image of its node, again and again, while that is shown.
class Shining final : public engine::Component {
 public:
  explicit Shining(engine::Node& node) : Component(node), image_(node.Find<engine::Image>()) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  engine::Routine Shine();

  engine::Image* image_;
};

}  // namespace ui
