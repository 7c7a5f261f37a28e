#pragma once

#include "engine/widgets/button.h"

namespace screens {

/// The area of the lose popup that, while it is held, lets the player see the board behind.
class HoldToSeeBoard final : public engine::Button {
 public:
  static constexpr float kRequiredHoldTime = 0.15f;

  /// Its hint stands at the top of its node. `endSeeBoard` follows every press, also one that was
  /// too short for `seeingBoard`.
  HoldToSeeBoard(engine::Node& node, engine::Action seeingBoard, engine::Action endSeeBoard);

 private:
  engine::Task holding_;
};

}  // namespace screens
