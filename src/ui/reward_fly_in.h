#pragma once

#include "engine/graphics/image.h"
#include "engine/scene/pool.h"
#include "player/reward.h"

namespace ui {

/// Shows a claimed reward as icons that fly from its node's centre to a target. It pays nothing.
class RewardFlyIn final : public engine::Component {
 public:
  /// `target` outlives it.
  RewardFlyIn(engine::Node& node, const engine::Node& target);

  /// One icon for the coins, one for each single booster and one for the unlimited play. It comes
  /// to the front of its siblings.
  void Play(const player::Reward& reward);

 private:
  void Launch(std::string_view picture, engine::Vec2 from);

  const engine::Node& target_;
  engine::CustomObjectPool<engine::Image> icons_;
};

}  // namespace ui
