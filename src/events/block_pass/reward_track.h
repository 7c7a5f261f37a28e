#pragma once

#include <array>

#include "player/reward.h"

namespace events {

inline constexpr int kPassTiers = 29;

/// The season's two rewards for each tier; the golden ones need the golden ticket.
enum class PassTrack { Free, Golden };

inline constexpr std::array kPassTracks{PassTrack::Free, PassTrack::Golden};

struct DataRewardItemBlockPass {
  player::Reward reward;
  /// Shown as a chest, whose contents open in a tooltip.
  bool itemBox = false;
};

/// The reward of tier `row` + 1.
const DataRewardItemBlockPass& PassReward(PassTrack track, int row);

}  // namespace events
