#pragma once

#include <span>

#include "player/reward.h"

namespace events {

/// One floor of the win streak's tower.
struct Milestone {
  /// The point at which it is reached.
  int TargetLevel = 0;
  /// Pictured as a chest rather than by its first item.
  bool IsMilestoneHaveChestReward = false;
  player::Reward reward;
};

/// The game's twelve, in ascending order; the last is at 100.
std::span<const Milestone> ListMilestones();

}  // namespace events
