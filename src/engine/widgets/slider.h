#pragma once

#include "engine/scene/input.h"

namespace engine {

/// Picks a whole number by dragging a knob across its node's width.
class Slider final : public PointerHandler {
 public:
  /// `knob` is a child of the slider's node.
  Slider(Node& node, Node& knob, int min, int max);

  /// Tells no listener.
  void SetValue(int value);
  int Value() const { return value_; }

  void OnPointerDown(Vec2 point) override { OnPointerMove(point); }
  void OnPointerMove(Vec2 point) override;
  bool TakesDrag(Vec2 /*travel*/) const override { return true; }

  /// After each change by the user.
  Signal<int> changed;

 private:
  Node& knob_;
  int min_;
  int max_;
  int value_;
};

}  // namespace engine
