#pragma once

#include "ui/theme/reward_row.h"

namespace events {

/// A speech bubble that lists a chest's contents. Its node is the tip of its tail.
class RewardBubble final : public engine::Component {
 public:
  explicit RewardBubble(engine::Node& node);

  /// `tip` counts from the parent's centre. The bubble gives way to the parent's edges.
  void Show(engine::Vec2 tip, std::span<const ui::RewardItem> items);

 private:
  engine::Node& bubble_;
  ui::RewardRow& items_;
};

}  // namespace events
