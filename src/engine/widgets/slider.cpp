/*
 * Maps the pointer's place on the track to the nearest whole step and moves the knob there,
 * telling listeners only when the value changes. On a range from 1 to 5, a share of 0.6 gives 2.4
 * steps, hence the value 3.
 */
#include "engine/widgets/slider.h"

#include <algorithm>

namespace engine {

Slider::Slider(Node& node, Node& knob, int min, int max)
    : PointerHandler(node), knob_(knob), min_(min), max_(max), value_(min) {
  SetValue(min);
}

void Slider::SetValue(int value) {
  value_ = std::clamp(value, min_, max_);
  // At least 1, so that a range of one value does not divide by zero.
  const auto steps = static_cast<float>(std::max(1, max_ - min_));
  knob_.Anchor({static_cast<float>(value_ - min_) / steps, 0.5f});
}

void Slider::OnPointerMove(Vec2 point) {
  const Rect track = GetNode().LocalRect();
  const float share = Clamp01((GetNode().FromCanvas(point).x - track.min.x) / track.Size().x);
  const int before = value_;
  SetValue(min_ + static_cast<int>(std::lround(share * static_cast<float>(max_ - min_))));
  if (value_ != before) changed.Emit(value_);
}

}  // namespace engine
