#pragma once

#include "player/booster.h"

namespace player {

class GameResourceData;
class LivesState;

/// What a purchase, a chest or a step of an event gives.
struct Reward {
  int coins = 0;
  /// By `Booster`.
  std::array<int, kBoosters.size()> boosters{};
  int freePlayMinutes = 0;

  constexpr int CountOf(Booster booster) const { return boosters[IndexOf(booster)]; }
  bool operator==(const Reward&) const = default;
};

void Pay(const Reward& reward, GameResourceData& wallet, LivesState& lives);

}  // namespace player
