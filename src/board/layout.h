#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "ui/theme/palette.h"

namespace board {

/// Tells the size of its node's rectangle: at once, and again in each frame that changes it.
class SizeWatcher final : public engine::Component {
 public:
  SizeWatcher(engine::Node& node, std::function<void(engine::Vec2)> changed);

 private:
  void LateUpdate() override;

  std::function<void(engine::Vec2)> changed_;
  engine::Vec2 size_;
};

/// A child that covers `parent`, scaled so that it is at least 1080 by 1920 of its own units.
engine::Node& AddLayoutArea(engine::Node& parent);

/// The pictures of one difficulty.
struct DataSpriteDifficultLevel {
  /// Of the banner, the frame, the bar and the two top buttons.
  ui::Tone tone;
  ui::Tone boosterTone;
  engine::Color wallTop;
  engine::Color wallBottom;
  /// Skulls on the banner.
  int marks;
};

/// 0, 1 or 2; a file's other values count as 0.
constexpr int GradeOf(int difficult) { return difficult == 1 || difficult == 2 ? difficult : 0; }
const DataSpriteDifficultLevel& LookOf(int difficult);

}  // namespace board
