#pragma once

#include <optional>

#include "events/reward_bubble.h"

namespace events {

/// The tooltip that lists a chest's contents, and goes by itself after a while.
class PopupInfoTreasure final : public engine::Component {
 public:
  explicit PopupInfoTreasure(engine::Node& node);

  /// Over that point of its parent. Asked for the chest that it shows, it hides instead.
  void Show(engine::Vec2 position, int id);
  void Hide();

 private:
  RewardBubble& bubble_;
  std::optional<int> currentIdChest_;
};

}  // namespace events
