#pragma once

#include <span>
#include <string_view>

#include "player/reward.h"

namespace events {

/// One link of the treasure chain.
struct Chest {
  player::Reward reward;
  /// The product that buys it; empty for a free chest.
  std::string_view productId = {};

  bool IsPaid() const { return !productId.empty(); }
};

/// In chain order. A paid chest holds what its product grants.
std::span<const Chest> TreasureList();

}  // namespace events
