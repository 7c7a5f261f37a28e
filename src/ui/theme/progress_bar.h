#pragma once

#include "ui/theme/theme.h"

namespace ui {

/// A capsule that fills from the left, with a text across it.
class ProgressBar final : public engine::Component {
 public:
  ProgressBar(engine::Node& node, engine::Vec2 at, engine::Vec2 size, Tone tone = Tone::Green);

  /// From 0 to 1; also ends a running `FillTo`.
  void SetFill(float share);
  float Fill() const { return share_; }
  /// From the present fill.
  void FillTo(float share, float seconds, engine::Action done = {});

  void SetTone(Tone tone) { fill_.SetPicture(Toned("theme/bar_fill", tone)); }
  void SetText(std::string_view text) { label_.SetText(text); }
  engine::Text& Label() const { return label_; }

 private:
  void Show(float share);

  engine::Image& fill_;
  engine::Text& label_;
  engine::Task filling_;
  float share_ = 0;
};

}  // namespace ui
